/*
 * Drives the message pop-up through its static front end and a real view drawn into a DisplayRoot,
 * then checks what stands on the stage, which text it shows and how many close events reach the
 * bus. The fixture registers the symbols, makes the view and installs it as the stage. A test then
 * calls setUpView if it wants the drawn pop-up, because a view without settings shows messages as
 * bare text. Pointer events sent to the root play the user's part. Front end and event bus are
 * static, so every test has to leave them as it found them.
 */
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpError.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpSymbols.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpView.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/TextField.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Throwing this error is enough to bring up a pop-up, which AnErrorIsDrawnAsAnErrorPopUp relies
// on.
TEMBREL_ERROR_CLASS(SampleError, "com.quarlix.tests");

class MessagePopUpViewTest : public ::testing::Test {
protected:
    MessagePopUpViewTest() {
        // The settings name their symbols by classId, so the library is filled before any setUp
        // looks them up.
        MessagePopUpSymbols::registerIn(library);
        view = std::make_shared<MessagePopUpView>(root, library);
        MessagePopUp::setStage(view);
        closeListener =
            ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::CLOSE, [this](const Event&) { ++closes; });
    }
    // The listener captures this fixture. Left on the static bus, it would count a later test's
    // close event into a destroyed object.
    ~MessagePopUpViewTest() override {
        ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::CLOSE, closeListener);
    }

    // The parsed document is kept in a member so that the nodes handed to the view outlive this
    // call. A view takes its settings once: a second call throws.
    void setUpView(const std::string& xml = MessagePopUpSymbols::defaultSettingsXml()) {
        settings = XmlDocument::parse(xml);
        view->setUp(XmlList({settings->root()}));
    }
    static std::shared_ptr<const Message> message(uint32_t type, const std::string& body = "Something happened") {
        return std::make_shared<Message>("m", body, static_cast<int>(type));
    }
    std::vector<std::string> shownPieces() const {
        std::vector<std::string> names;
        for (const auto& piece : view->popUpContainer().children()) names.push_back(piece->name());
        return names;
    }
    // The isSetUp test has to come first, because popUpContainer() throws on a view that has no
    // settings yet.
    bool popUpShown() { return view->isSetUp() && root->isChild(&view->popUpContainer()); }
    // Looks one level down, in the pieces that are containers themselves, for a text field named
    // "body". When none is shown it throws, which fails the test instead of handing out a null
    // reference. The result belongs to the pop-up, so fetch it again after another display().
    const TextField& body() {
        for (const auto& piece : view->popUpContainer().children())
            if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(piece))
                if (auto field = std::dynamic_pointer_cast<TextField>(c->getChildByName("body"))) return *field;
        throw std::logic_error("no body shown");
    }

    // Declared first, so it is built before the view and destroyed after it.
    testing_support::PopUpRecorder recorder;  // resets the pop-up front end around each test
    SkinLibrary library;
    std::shared_ptr<DisplayRoot> root = std::make_shared<DisplayRoot>();
    std::shared_ptr<MessagePopUpView> view;
    std::optional<XmlDocument> settings;
    uint64_t closeListener = 0;
    int closes = 0;
};
}  // namespace

TEST_F(MessagePopUpViewTest, WithoutSettingsShowsPlainTextAndClosesSilently) {
    MessagePopUp::display(message(MessagePopUpTypesEnum::WARNING, "Plain <i>text</i>"), 10, 20);
    ASSERT_EQ(root->numChildren(), 1u);
    auto field = std::dynamic_pointer_cast<TextField>(root->getChildAt(0));
    ASSERT_TRUE(field);
    // The tags are expected back letter for letter: the text is not read as markup.
    EXPECT_EQ(field->text(), "Plain <i>text</i>");
    EXPECT_EQ(field->x(), 10);
    EXPECT_DOUBLE_EQ(field->width(), 400);
    EXPECT_DOUBLE_EQ(field->height(), 300);
    EXPECT_TRUE(field->wordWrap());

    MessagePopUp::close();
    EXPECT_EQ(root->numChildren(), 0u);
    // The listener is in place, yet the counter stays at zero: taking down the bare text sends no
    // CLOSE, unlike closing a drawn pop-up.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(MessagePopUp::currentMessage(), nullptr);
}

TEST_F(MessagePopUpViewTest, DrawsAnErrorAtTheOriginWithItsSymbol) {
    setUpView();
    EXPECT_EQ(view->settings().boxPosX, 20);
    EXPECT_EQ(view->settings().okButtonPosY, 306);
    MessagePopUp::display(message(MessagePopUpTypesEnum::WARNING), 100, 50);
    EXPECT_TRUE(popUpShown());
    EXPECT_EQ(view->popUpContainer().x(), 100);
    EXPECT_EQ(body().text(), "Something happened");

    MessagePopUp::display(message(MessagePopUpTypesEnum::ERROR, "Broken"), 100, 50);  // an error replaces a warning
    EXPECT_EQ(view->popUpContainer().x(), 0);
    EXPECT_EQ(view->popUpContainer().y(), 0);
    EXPECT_EQ(body().text(), "Broken");
    const auto& pieces = view->popUpContainer().children();
    // Compares doubles exactly, so a piece counts only if its scale was set to this very value.
    const auto hasPieceScaled = [&](double scale) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const auto& p) { return p->scaleX() == scale; });
    };
    // A notice without buttons has five pieces; the two buttons and the error symbol bring it to
    // eight.
    EXPECT_EQ(pieces.size(), 8u);  // shadow, box, logo, close, ok, contents, error symbol, title
    EXPECT_TRUE(hasPieceScaled(0.9));
    EXPECT_TRUE(hasPieceScaled(0.6));
}

TEST_F(MessagePopUpViewTest, ReleasingOkClosesAndTellsTheBus) {
    setUpView();
    MessagePopUp::display(message(MessagePopUpTypesEnum::NOTICE));
    ASSERT_NE(MessagePopUp::currentMessage(), nullptr);
    // The OK button sits at (130, 306), drawn 60 x 30.
    root->pointerDown(160, 320);
    // The button covers x 130 to 190 and y 306 to 336, so (160, 320) lies well inside it.
    root->pointerUp(160, 320);
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(view->popUpContainer().numChildren(), 0u);
    EXPECT_EQ(MessagePopUp::currentMessage(), nullptr);
    // One release gives exactly one CLOSE, though view, front end and bus all take part in the
    // closing.
    EXPECT_EQ(closes, 1);
}

TEST_F(MessagePopUpViewTest, ANoticeWithoutButtonsClosesOnlyFromCode) {
    setUpView();
    MessagePopUp::display(message(MessagePopUpTypesEnum::NOTICE), 0, 0, false, false);
    EXPECT_EQ(view->popUpContainer().numChildren(), 5u);  // shadow, box, logo, contents, title
    // The same point closes the pop-up when the OK button is there; here nothing at that place
    // answers.
    root->pointerUp(160, 320);
    EXPECT_TRUE(popUpShown());
    MessagePopUp::close();
    EXPECT_FALSE(popUpShown());
    EXPECT_EQ(closes, 1);
}

TEST_F(MessagePopUpViewTest, RefusesBadSettings) {
    struct Case {
        std::string xml;
        int id;
        std::string textStart;
    };
    // The second case spoils the default settings: the nine characters xpos="24" become xpos="2a",
    // which is no number. It needs that attribute to be in the defaults, since replace() throws
    // std::out_of_range when find() comes back empty-handed.
    const Case cases[] = {
        {R"(<messagePopUp><box classId="Nothing"/></messagePopUp>)", ErrorManager::INVALID_PARAMETER,
         "You are trying to import an invalid message pop-up displayObject - "},
        {std::string(MessagePopUpSymbols::defaultSettingsXml()).replace(
             std::string(MessagePopUpSymbols::defaultSettingsXml()).find("xpos=\"24\""), 9, "xpos=\"2a\""),
         ErrorManager::INVALID_PARAMETER, "Invalid format number in messagePopUpSettingsXML"},
    };
    for (const auto& c : cases) {
        // Each case gets a view of its own, so that isSetUp() below speaks for this attempt alone.
        MessagePopUpView fresh(root, library);
        auto document = XmlDocument::parse(c.xml);
        try {
            fresh.setUp(XmlList({document->root()}));
            // Reached only if setUp accepts the settings. FAIL() returns from the test and throws
            // nothing, so the handler below cannot swallow it.
            FAIL() << c.xml;
        } catch (const MessagePopUpError& error) {
            EXPECT_EQ(error.errorID(), c.id);
            EXPECT_NE(error.message().find(c.textStart), std::string::npos) << error.message();
        }
        EXPECT_FALSE(fresh.isSetUp());
    }
    MessagePopUpView withoutRoot(nullptr, library);
    EXPECT_THROW(withoutRoot.setUp(XmlList()), MessagePopUpError);
    EXPECT_THROW(view->setUp(XmlList()), MessagePopUpError);  // no settings
    // The refused setUp above left the fixture's view without settings, so its container is still
    // out of reach.
    EXPECT_THROW(view->popUpContainer(), MessagePopUpError);
}

TEST_F(MessagePopUpViewTest, MissingPositionsPlaceAtZeroAndSetUpIsOnce) {
    setUpView(R"(<messagePopUp>
      <boxShadow classId="MessagePopUpBoxShadow"/><box classId="MessagePopUpBox" xpos=""/>
      <domainLogo classId="MessagePopUpDomainLogo"/><warningSymbol classId="MessagePopUpWarningSymbol"/>
      <errorSymbol classId="MessagePopUpErrorSymbol"/><closeButton classId="MessagePopUpCloseButton"/>
      <okButton classId="MessagePopUpOkButton" xpos="12.9"/><title classId="MessagePopUpTitle"/>
      <contents classId="MessagePopUpContents"/></messagePopUp>)");
    // An empty xpos, as here, and a missing one both count as 0, while the fraction of "12.9" is
    // cut off, not rounded, to 12.
    EXPECT_EQ(view->settings().boxPosX, 0);
    EXPECT_EQ(view->settings().okButtonPosX, 12);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "begins with".
    EXPECT_EQ(view->toString().rfind("-------------- MessagePopUp settings summary-----------\ndomainLogoPosX: 0\n", 0),
              0u);
    EXPECT_THROW(setUpView(), MessagePopUpError);
}

TEST_F(MessagePopUpViewTest, TheFrontEndSetsTheViewUpAndGuardsItsContainer) {
    EXPECT_THROW(MessagePopUp::popUpContainer(), MessagePopUpError);
    auto translations = XmlDocument::parse(R"(<root><messagePopUp>
      <errorMessageTitle>Error</errorMessageTitle><stdErrorMessage>a</stdErrorMessage>
      <stdIOErrorMessage>b</stdIOErrorMessage><stdSecurityErrorMessage>c</stdSecurityErrorMessage>
      <stdServerErrorMessage>d</stdServerErrorMessage><stdDBErrorMessage>e</stdDBErrorMessage>
      <fileLoadingMessage>f</fileLoadingMessage><warningMessageTitle>Warning</warningMessageTitle>
      <noticeMessageTitle>Notice</noticeMessageTitle></messagePopUp></root>)");
    auto viewSettings = XmlDocument::parse(MessagePopUpSymbols::defaultSettingsXml());
    // The first list holds the texts, the second goes on to the view installed by the fixture,
    // which is how that view becomes set up without a direct call.
    MessagePopUp::setUp(translations->root().children("messagePopUp"), XmlList({viewSettings->root()}));
    EXPECT_TRUE(view->isSetUp());
    // Compares addresses: the front end must hand out the view's own container, not another one.
    EXPECT_EQ(&MessagePopUp::popUpContainer(), &view->popUpContainer());
    EXPECT_EQ(MessagePopUp::toString().rfind("-------------- MessagePopUp settings summary", 0), 0u);
}

TEST_F(MessagePopUpViewTest, AnErrorIsDrawnAsAnErrorPopUp) {
    setUpView();
    try {
        // The handler is empty, so the pop-up can only come from the error itself.
        throw SampleError(ErrorManager::IO_ERROR, "disk full");
    } catch (const SampleError&) {
    }
    ASSERT_TRUE(popUpShown());
    EXPECT_NE(body().text().find("disk full"), std::string::npos);
    EXPECT_EQ(view->popUpContainer().x(), 0);
}

TEST_F(MessagePopUpViewTest, ThePopUpsOwnErrorsComeAsPlainText) {
    setUpView();
    // An unknown type is refused, and the refusal shows itself as text on top.
    EXPECT_THROW(MessagePopUp::display(std::make_shared<Message>("x", "untyped")), MessagePopUpError);
    // The last child of the root is drawn above the others, so this is the topmost object on the
    // stage.
    auto field = std::dynamic_pointer_cast<TextField>(root->getChildAt(root->numChildren() - 1));
    ASSERT_TRUE(field);
    EXPECT_NE(field->text().find("Unknown message type"), std::string::npos);
}

// The pop-up on screen when its view goes: neither its buttons nor the bus reach the view again.
TEST_F(MessagePopUpViewTest, AViewThatIsGoneHearsNeitherItsButtonsNorTheBus) {
    setUpView();
    MessagePopUp::display(message(MessagePopUpTypesEnum::NOTICE));
    ASSERT_TRUE(popUpShown());
    // The front end lets go of the view before the fixture drops its own pointer; otherwise the
    // view could live on and the test would prove nothing.
    MessagePopUp::setStage(nullptr);
    view.reset();
    ASSERT_GT(root->numChildren(), 0u);  // the pop-up stays where the view drew it
    // Presses the OK button that is still drawn. A handler bound to the destroyed view would run
    // on freed memory here, and so would one left on the bus by the two events that follow.
    root->pointerDown(160, 320);
    root->pointerUp(160, 320);
    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::DISPLAY));
    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::DISPLAY_TEXTFIELD));
    EXPECT_EQ(closes, 0);
}
