#pragma once

#include "platform/dialogs/FileDialogs.hpp"

#include <memory>

namespace platform {

// The toolkit's file dialogs, shown without blocking the loop. They need the widgets flavour of the
// Qt application object; without it every dialog is answered with a cancel and an error trace.
class QtFileDialogs final : public FileDialogs {
public:
    QtFileDialogs();
    ~QtFileDialogs() override;

    void askFileToOpen(Answer answer) override;
    void askFileToSave(const std::string& proposedName, Answer answer) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
