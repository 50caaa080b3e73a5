#pragma once

#include "platform/dialogs/FileDialogs.hpp"
#include "platform/events/LifetimeToken.hpp"

#include <deque>
#include <vector>

namespace platform {

// File dialogs answered from a script, for tests and headless tools. Each dialog takes the next
// scripted answer of its kind (a path, or none for a cancel); a dialog with no answer left is
// cancelled, since nobody is there to choose. Answers are posted on the current runtime's loop.
class ScriptedFileDialogs final : public FileDialogs {
public:
    ScriptedFileDialogs();

    void scriptOpenAnswer(std::optional<std::filesystem::path> answer);
    void scriptSaveAnswer(std::optional<std::filesystem::path> answer);

    void askFileToOpen(Answer answer) override;
    void askFileToSave(const std::string& proposedName, Answer answer) override;

    int openDialogsShown() const { return _openDialogsShown; }
    // The names proposed by the save dialogs shown, in order.
    const std::vector<std::string>& proposedSaveNames() const { return _proposedSaveNames; }

private:
    void answerLater(std::deque<std::optional<std::filesystem::path>>& script, Answer answer);

    std::deque<std::optional<std::filesystem::path>> _openAnswers;
    std::deque<std::optional<std::filesystem::path>> _saveAnswers;
    int _openDialogsShown = 0;
    std::vector<std::string> _proposedSaveNames;
    LifetimeToken _lifetime;
};

}  // namespace platform
