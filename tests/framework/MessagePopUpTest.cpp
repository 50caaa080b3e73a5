/*
 * Checks the messages, the rule that decides whether a new pop-up replaces the current one, and
 * the loading of the pop-up texts from XML. MessagePopUp keeps the current message and the texts
 * as shared state, and the tests count on a new recorder to start without a current message and
 * with the default texts. Accepted messages go out as events, while dropped ones leave no trace in
 * the recorder. Loading is expected to succeed once and to change nothing when it fails.
 */
#include "framework/gui/message/Message.hpp"
#include "framework/gui/message/MessageError.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpError.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Type = MessagePopUpTypesEnum;

// The body is derived from the id, and the priority defaults to 0 so that tests of the type alone
// can leave it out.
std::shared_ptr<Message> message(const std::string& id, int type, int priority = 0) {
    return std::make_shared<Message>(id, id + " body", type, priority);
}

TEST(Message, KeepsItsFieldsAndReadsTypeAndPriorityUnsigned) {
    testing_support::PopUpRecorder popUps;
    const Message plain("id");
    // The default type is -1, which reads as 4294967295 when taken as an unsigned 32-bit number. A
    // priority of -1 reads the same way.
    EXPECT_EQ(plain.type(), 4294967295u);
    EXPECT_EQ(plain.priority(), 0u);
    EXPECT_EQ(Message("id", "b", 2, -1).priority(), 4294967295u);
    EXPECT_EQ(Message("x", "hello", 1, 3).toString(),
              "--------------- Message contents -------------\nid: x\ntype: 1\npriority: 3\nbody: hello\n");
    EXPECT_THROW(Message(""), MessageError);
}

// (current type, priority) then (new type, priority): shown or dropped.
TEST(MessagePopUp, ReplacementRule) {
    struct Case {
        int currentType, currentPriority, newType, newPriority;
        bool shown;
    };
    // Between messages of the same type the new one wins if its priority is at least as high, so 0
    // after 0 is shown and 0 after 1 is not. An ERROR replaces another type whatever the
    // priorities are, even 5 against 0. Other changes of type are dropped, so a warning of
    // priority 9 cannot push out an error. Type -1 follows the same rule.
    const Case cases[] = {
        {Type::NOTICE, 0, Type::WARNING, 0, false},  {Type::WARNING, 0, Type::NOTICE, 0, false},
        {Type::NOTICE, 0, Type::ERROR, 0, true},     {Type::WARNING, 5, Type::ERROR, 0, true},
        {Type::ERROR, 0, Type::ERROR, 0, true},      {Type::ERROR, 1, Type::ERROR, 0, false},
        {Type::ERROR, 0, Type::WARNING, 9, false},   {Type::NOTICE, 2, Type::NOTICE, 3, true},
        {Type::NOTICE, 3, Type::NOTICE, 2, false},   {-1, 0, -1, 0, true},
        {-1, 1, -1, 0, false},                       {Type::NOTICE, 0, -1, 0, false},
        {-1, 0, Type::ERROR, 0, true},
    };
    for (const auto& c : cases) {
        // The first message of a row must be accepted, so the current message of the previous row
        // may not linger.
        testing_support::PopUpRecorder popUps;
        MessagePopUp::display(message("current", c.currentType, c.currentPriority));
        MessagePopUp::display(message("new", c.newType, c.newPriority));
        // A dropped message sends no event, so the count stays at 1.
        EXPECT_EQ(popUps.requests().size(), c.shown ? 2u : 1u)
            << c.currentType << "/" << c.currentPriority << " then " << c.newType << "/" << c.newPriority;
        EXPECT_EQ(MessagePopUp::currentMessage()->id(), c.shown ? "new" : "current");
    }
}

TEST(MessagePopUp, ListenersSeeThePreviousCurrentMessageAndCloseClearsIt) {
    testing_support::PopUpRecorder popUps;
    // The start value tells a listener that was never called from one that found no current
    // message.
    std::string seen = "unset";
    const auto id =
        ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::DISPLAY, [&](const platform::Event&) {
            // The current message changes only after the event has gone out, so a listener that
            // needs the new one has to take it from the event.
            seen = MessagePopUp::currentMessage() ? MessagePopUp::currentMessage()->id() : "none";
        });
    MessagePopUp::display(message("first", Type::NOTICE));
    EXPECT_EQ(seen, "none");
    MessagePopUp::close();
    EXPECT_EQ(MessagePopUp::currentMessage(), nullptr);
    // Closing with nothing on display must be accepted as well.
    MessagePopUp::close();
    // The text field route shows the message without making it current, even for an error.
    MessagePopUp::displayTextField(message("text", Type::ERROR));
    EXPECT_EQ(MessagePopUp::currentMessage(), nullptr);
    // The listener writes to a local string, so it may not outlive the test.
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::DISPLAY, id);
}

// Complete file from which the refusal tests cut single elements by searching for their tags, so
// each tag has to occur only once.
const char* englishFile = R"(<?xml version="1.0" encoding="utf-8"?>
<healthServices id="MobileApps_en_EN">
  <messagePopUp>
    <errorMessageTitle>Error !</errorMessageTitle>
    <stdErrorMessage>Application error.</stdErrorMessage>
    <stdIOErrorMessage>Communication error.</stdIOErrorMessage>
    <stdSecurityErrorMessage>Domain error.</stdSecurityErrorMessage>
    <stdServerErrorMessage>Server error.</stdServerErrorMessage>
    <stdDBErrorMessage>Database error.</stdDBErrorMessage>
    <fileLoadingMessage>Loading file...please wait : </fileLoadingMessage>
    <warningMessageTitle>Warning !</warningMessageTitle>
    <noticeMessageTitle>Information</noticeMessageTitle>
    <closeBtnLabel>CLOSE_LABEL</closeBtnLabel>
  </messagePopUp>
</healthServices>)";

// The result is optional because setUp also accepts an absent list, which one of the refusal cases
// passes.
std::optional<platform::XmlList> popUpList(const platform::XmlDocument& document) {
    return document.root().children("messagePopUp");
}

TEST(MessagePopUp, SetUpReadsTheTextsOnce) {
    testing_support::PopUpRecorder popUps;
    // The second setUp raises a MessagePopUpError, which is also traced. The empty sink keeps that
    // line out of the test output.
    platform::Trace::setSink([](const std::string&) {});
    EXPECT_EQ(MessagePopUp::fileLoadingMessage(), "Loading file...please wait : ");
    const auto document = platform::XmlDocument::parse(englishFile);
    MessagePopUp::setUp(popUpList(*document));
    EXPECT_TRUE(MessagePopUp::isSetUp());
    // The default text ends with a space, but text read from XML is trimmed, so the space in the
    // file is gone here.
    EXPECT_EQ(MessagePopUp::fileLoadingMessage(), "Loading file...please wait :");
    EXPECT_EQ(MessagePopUp::stdDBErrorMessage(), "Database error.");
    EXPECT_EQ(MessagePopUp::closeBtnLabel(), "CLOSE_LABEL");
    EXPECT_THROW(MessagePopUp::setUp(popUpList(*document)), MessagePopUpError);
    platform::Trace::setSink({});
}

TEST(MessagePopUp, SetUpRefusals) {
    struct Case {
        std::string file;
        bool missingList;
        const char* detail;
    };
    // Works on a copy and removes the element with both tags. The closing tag is 3 characters
    // longer than the name: "closeBtnLabel" has 13 characters and its closing tag 16.
    auto without = [](const std::string& element) {
        std::string text = englishFile;
        const auto open = text.find("<" + element + ">");
        const auto close = text.find("</" + element + ">");
        return text.erase(open, close + element.size() + 3 - open);
    };
    // Keeps the tags and replaces only the content, starting 2 characters past the name's length
    // to skip the angle brackets. Because of the trimming, three spaces count as no text at all.
    auto blank = [](const std::string& element) {
        std::string text = englishFile;
        const auto open = text.find("<" + element + ">") + element.size() + 2;
        const auto close = text.find("</" + element + ">");
        return text.replace(open, close - open, "   ");
    };
    const Case cases[] = {
        {englishFile, true, "MessagePopUp translation XML is missing"},
        {without("stdDBErrorMessage"), false, "Missing message text in messagePopUpTranslationsXML"},
        {blank("noticeMessageTitle"), false, "Missing message text in messagePopUpTranslationsXML"},
    };
    for (const auto& c : cases) {
        testing_support::PopUpRecorder popUps;
        platform::Trace::setSink([](const std::string&) {});
        const auto document = platform::XmlDocument::parse(c.file);
        try {
            MessagePopUp::setUp(c.missingList ? std::nullopt : popUpList(*document));
            // ADD_FAILURE records the failure and carries on, so the trace sink below is still put
            // back. FAIL would return from the test here.
            ADD_FAILURE() << c.detail;
        } catch (const MessagePopUpError& error) {
            EXPECT_NE(error.message().find(c.detail), std::string::npos) << error.message();
        }
        platform::Trace::setSink({});
        EXPECT_FALSE(MessagePopUp::isSetUp());
        // A refused file must leave the defaults whole. In the blank title case the database text
        // in the file is good, yet it may not be taken over.
        EXPECT_EQ(MessagePopUp::stdDBErrorMessage().rfind("Database application error:", 0), 0u);
    }

    testing_support::PopUpRecorder popUps;
    platform::Trace::setSink([](const std::string&) {});
    // The close button label is the exception among the texts: leaving it out is no error, and the
    // default "Close" stays.
    const auto noLabel = platform::XmlDocument::parse(without("closeBtnLabel"));
    MessagePopUp::setUp(popUpList(*noLabel));
    platform::Trace::setSink({});
    EXPECT_EQ(MessagePopUp::closeBtnLabel(), "Close");
}

TEST(MessagePopUpEvent, CloneKeepsEveryField) {
    testing_support::PopUpRecorder popUps;
    // The two positions differ and so do the two flags, so a clone that swapped either pair would
    // be noticed.
    const MessagePopUpEvent event(MessagePopUpEvent::DISPLAY, message("m", 1), 3, 4, false, true);
    const auto copy = event.clone();
    // The clone is reached through a base type, and the cast is valid only if clone() made a
    // MessagePopUpEvent.
    const auto& same = static_cast<const MessagePopUpEvent&>(*copy);
    EXPECT_EQ(same.type(), event.type());
    EXPECT_EQ(same.message(), event.message());
    EXPECT_EQ(same.posX(), 3);
    EXPECT_EQ(same.posY(), 4);
    EXPECT_FALSE(same.showOkButton());
    EXPECT_TRUE(same.showCloseButton());
}

}  // namespace
