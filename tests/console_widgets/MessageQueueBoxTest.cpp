/*
 * Drives a MessageQueueBox on virtual time and checks what it shows, drops, freezes on and
 * refuses. The fixture builds a box from a settings and a translations fragment; the tests then
 * queue messages, advance the runtime and read the box's text fields, symbol and state. A queued
 * message reaches the display at a tick, not at the call, so the runtime must be advanced before
 * its text can be read. Freeze times come in through a listener that makeBox attaches, and
 * refusals are matched by error id and by the end of the message.
 */
#include "ConsoleFiles.hpp"

#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxError.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxEvents.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBoxStatesEnum.hpp"
#include "framework/gui/messagequeuebox/MessageTypesEnum.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <map>

using namespace platform;
using testing_console::consoleSettings;
using testing_console::consoleTranslations;

namespace {
// Both documents keep a box's data under graphScreen in an element of the same name, so one name
// picks the matching pair of settings and texts.
XmlList fragment(const XmlDocument& document, const std::string& name) {
    return document.root().children("graphScreen").children(name);
}

// Serves as a factory: makeBox passes the function itself and does not call it. The 20 px width of
// the square is what the symbol test later takes off the body.
std::shared_ptr<DisplayObject> warningSymbol() {
    auto symbol = std::make_shared<Shape>();
    symbol->graphics().beginFill(0xFFBB33);
    symbol->graphics().drawRect(0, 0, 20, 20);
    return symbol;
}

class MessageQueueBoxTest : public ::testing::Test {
protected:
    // Only the main box gets the symbol factory; any other name is built with null in its place.
    // The listener captures the fixture, so a box must not outlive it. The tests keep theirs in a
    // local, which is destroyed first.
    std::unique_ptr<MessageQueueBox> makeBox(const std::string& name = "messageQueueBox") {
        auto box =
            std::make_unique<MessageQueueBox>(fragment(consoleSettings(), name), fragment(consoleTranslations(), name),
                                              nullptr, name == "messageQueueBox" ? warningSymbol : nullptr);
        box->addEventListener(MessageQueueBoxEvents::FREEZED,
                              [this](const Event&) { freezedAt.push_back(runtime.nowMs()); });
        return box;
    }
    // The body shown after each of the next n seconds.
    std::vector<std::string> shownFor(MessageQueueBox& box, int seconds) {
        std::vector<std::string> shown;
        // The text is read after the advance, so entry i is what stands i + 1 seconds after the
        // call, whether or not a tick changed it.
        for (int i = 0; i < seconds; ++i) {
            runtime.advance(1000);
            shown.push_back(box.bodyTextField().text());
        }
        return shown;
    }

    testing_support::PopUpRecorder popUps;
    VirtualRuntime runtime;
    // Virtual times in ms. Boxes made in the same test share this list, so its entries do not tell
    // which box froze.
    std::vector<uint64_t> freezedAt;
};

// Compares the end of the message, so the general text in front of the detail does not matter. The
// detail must not be longer than the message, and an empty one matches any message, which leaves
// the id as the sole check. FAIL returns from this helper but not from the calling test, which
// carries on.
void expectRefusal(const std::function<void()>& call, int id, const std::string& detail) {
    try {
        call();
        FAIL() << "not refused: " << detail;
    } catch (const MessageQueueBoxError& error) {
        EXPECT_EQ(error.errorID(), id);
        EXPECT_EQ(error.message().substr(error.message().size() - detail.size()), detail);
    }
}
}  // namespace

TEST_F(MessageQueueBoxTest, ReadsTheShippedFragments) {
    auto box = makeBox();
    const auto& s = box->settings();
    EXPECT_EQ(s.posX, 29);
    EXPECT_EQ(s.posY, 369);
    EXPECT_EQ(s.width, 261);
    EXPECT_EQ(s.message.font, "Helvetica-Condensed");
    EXPECT_FALSE(s.message.bold.has_value());  // "null" leaves the style off
    EXPECT_EQ(s.value.size, "14");             // the value takes the success size
    EXPECT_EQ(s.textAlign, "left");
    EXPECT_EQ(box->translations().timeLeftUnit, "s left");
    EXPECT_EQ(box->translations().messages.size(), 17u);
    EXPECT_EQ(box->getMessageBodyWithId("runningInstructions"), "Hold your finger :");  // trimmed
    EXPECT_EQ(box->state(), static_cast<uint32_t>(MessageQueueBoxStatesEnum::EMPTY));

    auto small = makeBox("smallMessageQueueBox");
    EXPECT_EQ(small->settings().textAlign, "center");
    EXPECT_TRUE(small->settings().isMultiline);
    EXPECT_EQ(small->translations().maxTimeLeftUnit, "");
}

TEST_F(MessageQueueBoxTest, ShowsOneMessageASecondInOrder) {
    auto box = makeBox("smallMessageQueueBox");
    box->addMessage("detectingFinger");
    box->addMessage("fingerDetected");
    box->addMessage("fingerDetected");  // the last queued id: dropped
    box->addMessage("calibrating");
    box->addMessage("searchingPulse");  // the queue holds three already: dropped
    EXPECT_EQ(box->numChildren(), 0u);  // nothing before the first tick
    // Three messages fit: detectingFinger, fingerDetected and calibrating. The ticks at 1000, 2000
    // and 3000 ms show them in turn; at 4000 ms nothing waits and the last text stays up, which is
    // why it is listed twice.
    EXPECT_EQ(shownFor(*box, 4), (std::vector<std::string>{"Detecting finger...", "Finger detected!", "Calibrating...",
                                                           "Calibrating..."}));
    // Once shown, this message has left the queue, so the next call is dropped by a comparison
    // with the text on display and not with a waiting id.
    box->addMessage("runningMeasure");
    runtime.advance(1000);
    box->addMessage("playingMeasure");  // the same text as the one shown: dropped under another id
    EXPECT_EQ(box->queueLength(), 0u);
}

TEST_F(MessageQueueBoxTest, FreezesOneFullPeriodAfterTheLastMessage) {
    auto box = makeBox();
    box->addMessage("detectingFingerInstructions");
    // The ticks count from the first addMessage at 0 ms. Moving to 300 ms puts the readings at
    // 1300, 2300 and 3300 ms while the ticks fall at 1000, 2000 and 3000.
    runtime.advance(300);
    // Empties the queue, so detectingFingerInstructions never shows, and puts fingerDetected ahead
    // of the error text. The running timer keeps its phase: the two texts show at 1000 and 2000 ms
    // and the freeze follows at 3000. Had the timer restarted here, the freeze would come at 3300.
    box->displayErrorMessage("invalidResult", std::string("fingerDetected"));
    EXPECT_EQ(shownFor(*box, 3), (std::vector<std::string>{"Finger detected!", "Average Heart rate not found!",
                                                           "Average Heart rate not found!"}));
    EXPECT_EQ(freezedAt, (std::vector<uint64_t>{3000}));
    // The freeze is announced once; more time brings no second event.
    runtime.advance(5000);
    EXPECT_EQ(freezedAt.size(), 1u);
    expectRefusal([&] { box->addMessage("lowLight"); }, ErrorManager::COMMAND_NOT_AUTHORIZED, "");
    // init has to undo the frozen state as well as the display, or the addMessage below would
    // throw and fail the test.
    box->init();
    EXPECT_EQ(box->numChildren(), 0u);
    EXPECT_EQ(box->bodyTextField().text(), "");
    box->addMessage("lowLight");  // allowed again after init
}

TEST_F(MessageQueueBoxTest, AFreezingAddMessageThatStartsTheTimer) {
    auto box = makeBox();
    // The two flags are clearQueue and freezing. The message starts the timer at 0 ms, shows at
    // 1000 and is held for a full period before the event at 2000, so the freeze does not cut it
    // short.
    box->addMessage("endOfMeasure", true, true);
    runtime.advance(1000);
    EXPECT_EQ(box->bodyTextField().text(), "Measure finished!");
    EXPECT_TRUE(freezedAt.empty());
    runtime.advance(1000);
    EXPECT_EQ(freezedAt, (std::vector<uint64_t>{2000}));

    auto other = makeBox();
    other->addMessage("calibratingInstructions", false, true);  // freezing needs clearQueue too
    EXPECT_EQ(other->state(), static_cast<uint32_t>(MessageQueueBoxStatesEnum::RUNNING));
}

TEST_F(MessageQueueBoxTest, WritesTheTimeLeftAfterTheBody) {
    auto box = makeBox();
    box->addMessage("calibratingInstructions");
    // The true empties the queue, so calibratingInstructions is dropped and this text is up at the
    // very first tick.
    box->displayTimeLeftMessage("runningInstructions", "28", true, false);
    runtime.advance(1000);
    // Made of the trimmed body, a space that the box adds, the number 28 and the unit "s left",
    // which follows the number directly.
    EXPECT_EQ(box->bodyTextField().text(), "Hold your finger : 28s left");
    // With the last two arguments left at their defaults, the maximum suffix is added too. The
    // time is text and is shown as given, so -1 passes through unchanged.
    box->displayTimeLeftMessage("runningInstructions", "-1");
    runtime.advance(1000);
    EXPECT_EQ(box->bodyTextField().text(), "Hold your finger : -1s left (maximum)");
    box->addMessage("lowLight");
    box->displayTimeLeftMessage("runningInstructions", "20", false);  // messages wait: dropped
    EXPECT_EQ(box->queueLength(), 1u);
    // The id exists, but its type is not one that may carry a time.
    expectRefusal([&] { box->displayTimeLeftMessage("lowLight", "1"); }, ErrorManager::INVALID_PARAMETER,
                  "Invalid message type.");
}

TEST_F(MessageQueueBoxTest, AWarningSymbolNarrowsTheBodyUntilTheNextNotice) {
    auto box = makeBox();
    box->addMessage("calibratingInstructions");
    box->addMessage("lowLight");
    // Accepted although the id is already waiting, because lowLight stands in between: a repeat is
    // judged against the last queued id, not the whole queue.
    box->addMessage("calibratingInstructions");
    runtime.advance(1000);
    EXPECT_EQ(box->currentSymbol(), nullptr);
    runtime.advance(1000);
    ASSERT_NE(box->currentSymbol(), nullptr);
    EXPECT_EQ(box->currentSymbol()->x(), 37);
    // The body moves right by the symbol's 20 px and loses as much width, so its right edge stays
    // at 49 + 241 = 290, the same as 29 + 261.
    EXPECT_DOUBLE_EQ(box->bodyTextField().x(), 29 + 20);
    EXPECT_DOUBLE_EQ(box->bodyTextField().width(), 261 - 20);
    // The next message must take the symbol off and undo both changes; the one child left is the
    // body.
    runtime.advance(1000);
    EXPECT_EQ(box->currentSymbol(), nullptr);
    EXPECT_EQ(box->numChildren(), 1u);
    EXPECT_DOUBLE_EQ(box->bodyTextField().x(), 29);
    EXPECT_DOUBLE_EQ(box->bodyTextField().width(), 261);
}

TEST_F(MessageQueueBoxTest, PlacesASuccessValueAndItsUnitAfterTheText) {
    auto box = makeBox();
    box->addMessage("calibratingInstructions");
    // No preceding message is given, and 72 is the value. The call empties the queue, so the
    // result and not calibratingInstructions is up at the first tick.
    box->displaySuccessMessage("validResult", std::nullopt, std::string("72"));
    runtime.advance(1000);
    const auto& body = box->bodyTextField();
    // Stops the test if the field is missing, since the lines below dereference it.
    ASSERT_TRUE(box->resultTextField() && box->isChild(box->resultTextField().get()));
    // Placement goes by the measured width of the text, not by the width of the field, so each
    // piece starts 5 px after the end of the text before it.
    EXPECT_DOUBLE_EQ(box->resultTextField()->x(), body.x() + body.textWidth() + 5);
    EXPECT_DOUBLE_EQ(box->unitTextField()->x(), box->resultTextField()->x() + box->resultTextField()->textWidth() + 5);
    EXPECT_EQ(box->unitTextField()->text(), "bpm");
    EXPECT_EQ(box->resultTextField()->y(), body.y());
}

TEST_F(MessageQueueBoxTest, RefusesCallsItDoesNotAccept) {
    auto box = makeBox();
    expectRefusal([&] { box->addMessage("nothing"); }, ErrorManager::INVALID_PARAMETER, "Unknown message id.");
    // This id is known, but its type belongs to displayErrorMessage, so it is turned down by type
    // and not as unknown.
    expectRefusal([&] { box->addMessage("invalidResult"); }, ErrorManager::INVALID_PARAMETER, "Invalid message type.");
    box->addMessage("calibratingInstructions");
    // The order of steps inside displayErrorMessage shows here. The type of the error id is
    // checked first, so a refusal keeps the queue; the id of the preceding message is looked up
    // after the clearing, so its refusal loses the waiting message.
    expectRefusal([&] { box->displayErrorMessage("lowLight"); }, ErrorManager::INVALID_PARAMETER,
                  "Invalid message type.");
    EXPECT_EQ(box->queueLength(), 1u);  // left as it was
    expectRefusal([&] { box->displayErrorMessage("invalidResult", std::string("nothing")); },
                  ErrorManager::INVALID_PARAMETER, "Unknown message id.");
    EXPECT_EQ(box->queueLength(), 0u);  // already emptied
}

TEST_F(MessageQueueBoxTest, RefusesBadFragments) {
    using testing_console::parsed;
    // The shipped main box's attributes, with some replaced (an empty value replaces too).
    const auto settingsOf = [](const std::map<std::string, std::string>& changes) {
        std::map<std::string, std::string> attributes = {
            {"xpos", "1"}, {"ypos", "2"}, {"symbolPosX", "3"}, {"symbolPosY", "4"}, {"width", "100"}};
        for (const std::string style : {"message", "success", "value"}) {
            attributes[style + "Font"] = "Arial";
            // The value style has no size of its own and takes the success one, so no valueSize is
            // written.
            if (style != "value") attributes[style + "Size"] = "12";
            attributes[style + "Colour"] = "0xFFFFFF";
            for (const std::string sw : {"Bold", "Italic", "Underline"}) attributes[style + sw] = "null";
        }
        for (const auto& [name, value] : changes) attributes[name] = value;
        std::string xml = "<graphScreen><messageQueueBox";
        // Values are pasted in without escaping, so a case must not use quotes, ampersands or
        // angle brackets.
        for (const auto& [name, value] : attributes) xml += " " + name + "=\"" + value + "\"";
        return parsed(xml + "/></graphScreen>").root().children("messageQueueBox");
    };
    const auto translationsOf = [](const std::string& messages) {
        return parsed("<graphScreen><messageQueueBox>" + messages + "</messageQueueBox></graphScreen>")
            .root()
            .children("messageQueueBox");
    };
    const auto good = translationsOf(R"(<message id="a" type="Warning">A</message>)");
    struct Case {
        std::function<void()> make;
        int id;
        std::string detail;
    };
    // Each case breaks one input and keeps the others valid, so the error can be traced to that
    // input. In the first, the closing 0 is the queue limit. The lambdas capture the helpers by
    // reference and must run within this scope.
    const Case cases[] = {
        {[&] { MessageQueueBox(settingsOf({}), good, {}, {}, {}, {}, {}, 0); }, ErrorManager::INVALID_PARAMETER,
         "Invalid max nb of messages in queue (min is one)!"},
        {[&] { MessageQueueBox(std::nullopt, good); }, ErrorManager::MISSING_PARAMETER,
         "Missing messageQueueBoxSettingsXml object."},
        {[&] { MessageQueueBox(settingsOf({{"xpos", ""}}), good); }, ErrorManager::MISSING_PARAMETER,
         "Missing attribute in messageQueueBoxSettingsXml."},
        {[&] { MessageQueueBox(settingsOf({{"width", "wide"}}), good); }, ErrorManager::INVALID_PARAMETER,
         "Invalid format number in messageQueueBoxSettingsXml."},
        {[&] { MessageQueueBox(settingsOf({}), XmlList()); }, ErrorManager::MISSING_PARAMETER,
         "Missing messageQueueBoxTranslationsXml object."},
        {[&] { MessageQueueBox(settingsOf({}), translationsOf(R"(<message id="a" type="notice"></message>)")); },
         ErrorManager::MISSING_PARAMETER, "Missing message attribute in messageQueueBoxTranslationsXml"},
        {[&] { MessageQueueBox(settingsOf({}), translationsOf(R"(<message id="a" type="alert">A</message>)")); },
         ErrorManager::INVALID_PARAMETER, "Invalid message type messageQueueBoxTranslationsXml."},
    };
    for (const auto& c : cases) expectRefusal(c.make, c.id, c.detail);
    // Letter case is folded, so CENTER is stored as center, while an unknown alignment such as
    // middle falls back to left instead of being refused.
    MessageQueueBox centred(settingsOf({{"textAlign", "CENTER"}}), good);
    EXPECT_EQ(centred.settings().textAlign, "center");
    MessageQueueBox middle(settingsOf({{"textAlign", "middle"}}), good);
    EXPECT_EQ(middle.settings().textAlign, "left");
}

// The printed name and the parsed word of a type can differ: NO_RESULT prints as FAILURE but is
// found under NoResult. An unknown id gives a fixed text instead of an error.
TEST(MessageTypesEnum, NamesAndWords) {
    EXPECT_EQ(MessageTypesEnum::toString(MessageTypesEnum::NO_RESULT), "FAILURE");
    EXPECT_EQ(MessageTypesEnum::toString(9), "UNKNOWN MESSAGE TYPE ID!");
    EXPECT_EQ(MessageTypesEnum::getIdOfWord("NoResult"), 4);
    EXPECT_EQ(MessageQueueBoxStatesEnum::toString(3), "UNKNOWN STATE ID!");
}
