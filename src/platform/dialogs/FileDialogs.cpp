/*
 * Keeps the installed dialogs as a stack linked through _previous: construction pushes and
 * destruction pops, so sets must be destroyed in the reverse order of their construction.
 */
#include "platform/dialogs/FileDialogs.hpp"

#include "platform/files/PlatformError.hpp"

namespace platform {

namespace {
FileDialogs* currentDialogs = nullptr;
}

FileDialogs::FileDialogs() : _previous(currentDialogs) { currentDialogs = this; }

FileDialogs::~FileDialogs() { currentDialogs = _previous; }

FileDialogs& FileDialogs::current() {
    if (!currentDialogs) throw PlatformError("no file dialogs are installed");
    return *currentDialogs;
}

bool FileDialogs::hasCurrent() { return currentDialogs != nullptr; }

}  // namespace platform
