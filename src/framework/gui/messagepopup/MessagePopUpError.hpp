#pragma once

#include "framework/errormanager/ErrorManager.hpp"

// The pop-up machinery's own error: reported through the text-field request and the trace, never
// through the pop-up's replacement rule.
class MessagePopUpError : public ErrorManager {
public:
    static constexpr std::string_view qualifiedName = "com.quarlix.framework.gui.messagepopup::MessagePopUpError";
    explicit MessagePopUpError(int id = -1, std::string detail = "")
        : ErrorManager(std::move(detail), id, qualifiedName, Route::TextField) {}
};
