/*
 * Checks what happens when an error object is constructed: it builds its technical text, and a
 * pop-up request goes out with either that text or a standard one. The choice depends on the
 * environment number supplied by a global provider and on the error id. Errors of the pop-up
 * itself take another route, through the text field and the trace. Provider, trace sink and event
 * listeners are shared by the whole process, so tests that set them put them back, and a recorder
 * has to exist before the first error is built.
 */
#include "framework/errormanager/ErrorEnvironment.hpp"
#include "framework/errormanager/ErrorManager.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphError.hpp"
#include "framework/gui/graphscreen/GraphScreenError.hpp"
#include "framework/gui/message/MessageError.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpError.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxError.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartError.hpp"
#include "framework/gui/parameterbox/ParameterBoxError.hpp"
#include "framework/toolbox/communication/skinloader/SkinLoaderError.hpp"
#include "framework/toolbox/dataprocessing/DataProcessingError.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "framework/toolbox/signalprocessing/SignalProcessingError.hpp"
#include "platform/trace/Trace.hpp"

#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Declares an error class that carries the given package text. It takes an id and a detail, can be
// built without either, and can be caught as ErrorManager.
TEMBREL_ERROR_CLASS(SampleComponentError, "com.quarlix.sample.component");

constexpr int development = 1, staging = 5, production = 6;

// Holds the provider for one scope. The destructor puts an empty function back even when an ASSERT
// returns early, so the environment does not leak into later tests.
struct EnvironmentScope {
    explicit EnvironmentScope(std::optional<int> environment) {
        ErrorEnvironment::setProvider([environment] { return environment; });
    }
    ~EnvironmentScope() { ErrorEnvironment::setProvider({}); }
};

TEST(ErrorManager, TechnicalTextNamesTheConcreteClassTheLabelTheIdAndTheDetail) {
    testing_support::PopUpRecorder popUps;
    const MessageError error(ErrorManager::MISSING_PARAMETER, "Id parameter cannot be null nor empty!");
    EXPECT_EQ(error.message(),
              "com.quarlix.framework.gui.message::MessageError: Missing parameter (error_id = 0): Id parameter "
              "cannot be null nor empty!");
    EXPECT_EQ(error.errorID(), 0);
    // what() must give the same full text as message(), so a handler that knows only
    // std::exception loses nothing.
    EXPECT_STREQ(error.what(), error.message().c_str());

    // Without arguments the id is -1 and the detail is empty, so the text ends with the separator
    // and a space.
    const SampleComponentError byDefault;
    EXPECT_EQ(byDefault.message(),
              "com.quarlix.sample.component::SampleComponentError: UNKNOWN ERROR ID! (error_id = -1): ");
}

// The technical text begins with the class's package path, "::" and its name, as the user reads it.
TEST(ErrorManager, ComponentErrorsNameTheirOwnPackageAndClass) {
    testing_support::PopUpRecorder popUps;
    // Building each temporary error already sends a pop-up request. Its message is stored as a
    // string in the pair, so it outlives the error.
    const std::pair<std::string, std::string> texts[] = {
        {SkinLoaderError(3).message(), "com.quarlix.framework.toolbox.communication.skinloader::SkinLoaderError"},
        {SignalProcessingError(1).message(), "com.quarlix.framework.toolbox.signalprocessing::SignalProcessingError"},
        {DataProcessingError(1).message(), "com.quarlix.framework.toolbox.dataprocessing::DataProcessingError"},
        {SignalGraphError(7).message(), "com.quarlix.framework.gui.graphs.signalgraph::SignalGraphError"},
        {GraphScreenError(0).message(), "com.quarlix.framework.gui.graphscreen::GraphScreenError"},
        {BeatingHeartError(0).message(), "com.quarlix.framework.gui.miscalleneous.beatingheart::BeatingHeartError"},
        {MessageQueueBoxError(0).message(), "com.quarlix.framework.gui.messagequeuebox::MessageQueueBoxError"},
        {ParameterBoxError(0).message(), "com.quarlix.framework.gui.parameterbox::ParameterBoxError"},
    };
    // The name ends at the first colon followed by a space. The double colon inside it does not
    // match, because its second colon is followed by the class name.
    for (const auto& [text, name] : texts) EXPECT_EQ(text.substr(0, text.find(": ")), name);
}

TEST(ErrorManager, LabelsOfEveryId) {
    // -1 and 9 lie on either side of the known ids 0 to 8 and both get the fallback label.
    const std::pair<int, const char*> labels[] = {
        {-1, "UNKNOWN ERROR ID!"},
        {0, "Missing parameter"},
        {1, "Invalid parameter"},
        {2, "Command not allowed in this mode/from this state"},
        {3, "IO error"},
        {4, "Server application error"},
        {5, "Domain security error"},
        {6, "Application integrity violation (check version compatibility)"},
        {7, "Buffer(s) empty"},
        {8, "Database error"},
        {9, "UNKNOWN ERROR ID!"},
    };
    for (const auto& [id, label] : labels) EXPECT_EQ(ErrorManager::labelOf(id), label) << id;
}

// (environment after set-up, error id) -> the pop-up's message id and body.
TEST(ErrorManager, PopUpTextByEnvironmentAndId) {
    struct Case {
        std::optional<int> environment;
        int id;
        const char* messageId;
        bool technical;
    };
    // An unknown environment is treated like development and shows the technical text. Production
    // and staging show standard texts: ids 3, 4, 5 and 8 have their own, and the other ids tested
    // share the general one.
    const Case cases[] = {
        {std::nullopt, -1, "errorMessage", true},   {std::nullopt, 3, "errorMessage", true},
        {std::nullopt, 8, "errorMessage", true},    {development, 3, "errorMessage", true},
        {development, 9, "errorMessage", true},     {production, -1, "stdErrorMessage", false},
        {production, 0, "stdErrorMessage", false},  {production, 1, "stdErrorMessage", false},
        {production, 2, "stdErrorMessage", false},  {production, 3, "stdIOErrorMessage", false},
        {production, 4, "stdServerErrorMessage", false}, {production, 5, "stdSecurityErrorMessage", false},
        {production, 6, "stdErrorMessage", false},  {production, 7, "stdErrorMessage", false},
        {production, 8, "stdDBErrorMessage", false}, {production, 9, "stdErrorMessage", false},
        {staging, 8, "stdDBErrorMessage", false},
    };
    for (const auto& c : cases) {
        // A new recorder for each row makes request 0 the one from this row. The environment must
        // be in place before the error is built, because the constructor sends the request;
        // nothing needs to be thrown.
        testing_support::PopUpRecorder popUps;
        EnvironmentScope scope(c.environment);
        const SampleComponentError error(c.id, "detail");
        // ASSERT stops the test when the count is wrong, so the index below cannot run past the
        // end.
        ASSERT_EQ(popUps.requests().size(), 1u);
        const auto& request = popUps.requests()[0];
        EXPECT_EQ(request.eventType, MessagePopUpEvent::DISPLAY);
        EXPECT_EQ(request.id, c.messageId) << c.id;
        EXPECT_EQ(request.type, MessagePopUpTypesEnum::ERROR);
        if (c.technical) {
            EXPECT_EQ(request.body, error.message());
        } else {
            EXPECT_NE(request.body, error.message());
            EXPECT_FALSE(request.body.empty());
        }
    }
}

TEST(ErrorManager, StandardTextIsTheOneHeldAtThatMoment) {
    testing_support::PopUpRecorder popUps;
    EnvironmentScope scope(production);
    const SampleComponentError shown(ErrorManager::DATABASE_ERROR);
    // The body has to equal the text that MessagePopUp holds, and a result of 0 from rfind with
    // position 0 means that the text starts with the given words.
    EXPECT_EQ(popUps.shownBodies().back(), MessagePopUp::stdDBErrorMessage());
    EXPECT_EQ(popUps.shownBodies().back().rfind("Database application error:", 0), 0u);
}

TEST(ErrorManager, CopiesShowNothingAndTheThrownErrorIsCaughtWithItsText) {
    testing_support::PopUpRecorder popUps;
    try {
        // Building the thrown object sends the one request expected at the end of the test.
        throw SampleComponentError(ErrorManager::IO_ERROR, "disk");
    } catch (const ErrorManager& caught) {
        EXPECT_EQ(caught.errorID(), ErrorManager::IO_ERROR);
        // The copy has the base type, yet it keeps the text naming the concrete class, because
        // that text was built at construction. Copying must not send a second request.
        const ErrorManager copy = caught;
        EXPECT_EQ(copy.message(), caught.message());
    }
    EXPECT_EQ(popUps.requests().size(), 1u);
}

TEST(ErrorManager, PopUpErrorsBypassTheRuleAndAreTraced) {
    testing_support::PopUpRecorder popUps;
    std::vector<std::string> traced;
    platform::Trace::setSink([&](const std::string& line) { traced.push_back(line); });
    // The warning becomes the current message first. The error that follows must reach the user
    // without replacing it, which is why the current id is still "w" below.
    MessagePopUp::display(std::make_shared<Message>("w", "warning", MessagePopUpTypesEnum::WARNING));
    const MessagePopUpError error(ErrorManager::INVALID_PARAMETER, "bad texts");
    // The sink refers to a local vector, so it is removed before the first ASSERT, which could
    // leave the test early.
    platform::Trace::setSink({});

    ASSERT_EQ(popUps.requests().size(), 2u);
    EXPECT_EQ(popUps.requests()[1].eventType, MessagePopUpEvent::DISPLAY_TEXTFIELD);
    EXPECT_EQ(popUps.requests()[1].body, error.message());
    EXPECT_EQ(MessagePopUp::currentMessage()->id(), "w");
    // back() on an empty vector is undefined, so this check has to stop the test first.
    ASSERT_FALSE(traced.empty());
    EXPECT_NE(traced.back().find("bad texts"), std::string::npos);
}

TEST(ErrorManager, ErrorRaisedByThePopUpHostDoesNotRecurse) {
    testing_support::PopUpRecorder popUps;
    platform::Trace::setSink([](const std::string&) {});
    int hostCalls = 0;
    const auto id =
        ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::DISPLAY, [&](const platform::Event&) {
            ++hostCalls;
            throw SampleComponentError(ErrorManager::IO_ERROR, "the host failed");
        });
    // The exception thrown by the listener must not escape this constructor, or the test would end
    // here and leave the listener registered.
    const SampleComponentError error(ErrorManager::INVALID_PARAMETER, "first");
    // The listener refers to a local counter, so it has to go before the test returns.
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::DISPLAY, id);
    platform::Trace::setSink({});
    EXPECT_EQ(hostCalls, 1);
}

}  // namespace
