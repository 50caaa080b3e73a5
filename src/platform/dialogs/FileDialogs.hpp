#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The machine's file dialogs: one asks the user for a file to open, the other for where to save
// under a proposed name. Only the choice is theirs; reading and writing is FileReference's.
//
// Exactly one set of dialogs is current at a time, like the runtime: constructing one makes it
// current and destroying it gives back the one that was current before. The application installs
// its toolkit's dialogs, tests and headless tools a scripted stand-in.
class FileDialogs {
public:
    // The chosen path, or none when the user closed the dialog without choosing. Always called on the
    // loop, never inside the call that opened the dialog; at most once per dialog.
    using Answer = std::function<void(std::optional<std::filesystem::path>)>;

    FileDialogs();
    virtual ~FileDialogs();
    FileDialogs(const FileDialogs&) = delete;
    FileDialogs& operator=(const FileDialogs&) = delete;

    // PlatformError when no dialogs are installed.
    static FileDialogs& current();
    static bool hasCurrent();

    // Any file type.
    virtual void askFileToOpen(Answer answer) = 0;
    virtual void askFileToSave(const std::string& proposedName, Answer answer) = 0;

private:
    FileDialogs* _previous;
};

}  // namespace platform
