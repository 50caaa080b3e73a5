/*
 * Builds an error's technical text, chooses what the user sees and requests the pop-up, all within
 * the base constructor. The environment decides between the technical text and a translated
 * standard one, and a depth counter shared by all errors stops pop-up failures from recursing.
 * Failures while showing go to the trace, so the caller still gets the error it was constructing.
 */
#include "framework/errormanager/ErrorManager.hpp"

#include "framework/errormanager/ErrorEnvironment.hpp"
#include "framework/gui/message/Message.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "platform/trace/Trace.hpp"

#include <memory>
#include <utility>

namespace {
// The environments in which users see the translated standard texts.
constexpr int stagingEnvironment = 5;
// Both numbers repeat AppEnvEnum::STAGING and AppEnvEnum::PRODUCTION and must change with them.
constexpr int productionEnvironment = 6;

// Depth of pop-up requests made by errors: an error raised while showing another error's pop-up is
// written to the trace instead of asking for one more pop-up, so a failing host cannot recurse.
int popUpDepth = 0;

// The message id and text shown for an error id in production and staging.
std::pair<std::string, std::string> standardText(int id) {
    switch (id) {
        case ErrorManager::IO_ERROR: return {"stdIOErrorMessage", MessagePopUp::stdIOErrorMessage()};
        case ErrorManager::SERVER_ERROR: return {"stdServerErrorMessage", MessagePopUp::stdServerErrorMessage()};
        case ErrorManager::SECURITY_ERROR:
            return {"stdSecurityErrorMessage", MessagePopUp::stdSecurityErrorMessage()};
        case ErrorManager::DATABASE_ERROR: return {"stdDBErrorMessage", MessagePopUp::stdDBErrorMessage()};
        // Ids without a text of their own, such as INVALID_PARAMETER or the default -1, share the
        // general message.
        default: return {"stdErrorMessage", MessagePopUp::stdErrorMessage()};
    }
}
}  // namespace

std::string ErrorManager::labelOf(int id) {
    switch (id) {
        case MISSING_PARAMETER: return "Missing parameter";
        case INVALID_PARAMETER: return "Invalid parameter";
        case COMMAND_NOT_AUTHORIZED: return "Command not allowed in this mode/from this state";
        case IO_ERROR: return "IO error";
        case SERVER_ERROR: return "Server application error";
        case SECURITY_ERROR: return "Domain security error";
        case APPLICATION_INTEGRITY_VIOLATION: return "Application integrity violation (check version compatibility)";
        case EMPTY_BUFFERS: return "Buffer(s) empty";
        case DATABASE_ERROR: return "Database error";
        default: return "UNKNOWN ERROR ID!";
    }
}

// For id 3 and detail "disk", the text after the class name is ": IO error (error_id = 3): disk".
ErrorManager::ErrorManager(std::string detail, int id, std::string_view qualifiedName, Route route)
    : _message(std::string(qualifiedName) + ": " + labelOf(id) + " (error_id = " + std::to_string(id) + "): " + detail),
      _errorID(id) {
    if (route == Route::TextField) platform::Trace::error(_message);
    // Must come before any pop-up work: an error constructed inside the display calls below
    // arrives here with depth 1, is traced and returns, leaving its message and id set for the
    // throw.
    if (popUpDepth > 0) {
        platform::Trace::error("error raised while showing an error: " + _message);
        return;
    }

    const auto environment = ErrorEnvironment::environmentAfterSetUp();
    // Before set-up completes there is no environment, so the technical text is shown.
    const bool shownStandard =
        environment && (*environment == productionEnvironment || *environment == stagingEnvironment);
    // In environment 6, id 3 shows the standard IO text; in environment 1 the same error shows
    // _message under the id "errorMessage".
    const auto [messageId, body] =
        shownStandard ? standardText(id) : std::make_pair(std::string("errorMessage"), _message);
    auto message = std::make_shared<Message>(messageId, body, MessagePopUpTypesEnum::ERROR, 0);

    ++popUpDepth;
    // An exception leaving this constructor would replace the error the caller is about to throw,
    // and would skip the decrement below.
    try {
        if (route == Route::TextField) MessagePopUp::displayTextField(message);
        else MessagePopUp::display(message);
    } catch (const std::exception& error) {
        platform::Trace::error(std::string("the pop-up of an error failed: ") + error.what());
    }
    // Has to match the increment: a depth left above 0 would send every later error to the trace
    // without a pop-up.
    --popUpDepth;
}
