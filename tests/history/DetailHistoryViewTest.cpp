/*
 * Opens the detail page on a freshly stored measure and leaves it by each of its ways out: Update,
 * Quit, Delete, the back key and a closed error pop-up. A change is asked of the model first and
 * the page pops when the answer comes, so the tests depend on when the loop and database run:
 * tap() and pressBackKey() settle them, while press(), sendBackKey() and answerConfirmation() stop
 * at the moment in between. The results are read from the stored measures, the length of the view
 * stack and the application-wide flag that lets the back key quit.
 */
#include <gtest/gtest.h>

#include "HistoryFixture.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "events/ApplicationDataEvent.hpp"
#include "events/ApplicationEvent.hpp"
#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "helpers/HRLinearGauge.hpp"
#include "models/ApplicationGlobalModel.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/services/NativeAlertEvent.hpp"
#include "platform/views/Button.hpp"
#include "platform/views/Label.hpp"
#include "platform/views/TextInput.hpp"
#include "views/history/DetailHistoryView.hpp"

#include <functional>

namespace history_tests {
namespace {

class DetailHistoryViewTest : public HistoryFixture {
protected:
    DetailHistoryViewTest() {
        app.setProfile(30, GendersEnum::MALE);
        // A plain view lies at the bottom of the stack, so that the detail page has something to
        // pop back to.
        navigator->setFirstView([] { return std::make_shared<platform::View>(); });
        settle();
    }

    // Opens the page on the newest stored measure, as a tap on its row does.
    std::shared_ptr<DetailHistoryView> open(int type, int value) {
        app.storeMeasure(type, value);
        // The list is newest first, so the front is the measure just stored. The same record goes
        // to the page as its data and stays here, which lets a test read the comment after the
        // page has gone.
        record = storedMeasures().front();
        navigator->pushView([] { return std::make_shared<DetailHistoryView>(); }, record);
        settle();
        auto page = std::dynamic_pointer_cast<DetailHistoryView>(navigator->activeView());
        EXPECT_TRUE(page);
        return page;
    }
    // Two views means the plain first view with the detail page on top; after a pop the length is
    // 1.
    bool pageOpen() const { return navigator->length() == 2; }
    // Unlike pressBackKey(), this does not settle, so whatever the key started is still waiting
    // when it returns.
    void sendBackKey() {
        ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
    }
    // Closes the recorded alert with the index of the chosen button as text, "0" for No and "1"
    // for Yes, and leaves the resulting work pending.
    void answerConfirmation(const std::string& answer) {
        alert.close(DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID, answer);
    }
    bool quitOnBack() const { return ApplicationGlobalModel::getInstance().quitOnBackButton(); }

    PulseMeasureCollection::Record record;
};

TEST_F(DetailHistoryViewTest, ShowsTheMeasureWithItsGaugeAndHoldsTheBackKey) {
    auto page = open(HRTypeEnum::RESTING, 62);
    EXPECT_EQ(page->pulseValueLabel()->text(), "62");
    EXPECT_EQ(page->pulseUnitLabel()->text(), "bpm");
    EXPECT_EQ(page->commentInput()->text(), "");
    EXPECT_EQ(page->commentInput()->prompt(), "tap to add a comment...");
    ASSERT_TRUE(page->gauge());
    EXPECT_TRUE(page->gauge()->linearGauge()->isDrawn());
    EXPECT_FALSE(page->tabBarVisible());
    EXPECT_FALSE(page->actionBarVisible());
    EXPECT_FALSE(quitOnBack());
    EXPECT_EQ(page->btnUpdate()->label(), "Update");
    // The value ends before the middle of the background and the unit begins after it.
    EXPECT_NEAR(page->pulseValueLabel()->x() + page->pulseValueLabel()->preferredWidth(), 280 - 130, 0.01);
    EXPECT_NEAR(page->pulseUnitLabel()->x(), 160, 0.01);
}

TEST_F(DetailHistoryViewTest, UpdateStoresTheCommentThenPops) {
    auto page = open(HRTypeEnum::RESTING, 62);
    page->commentInput()->setText("after coffee");
    tap(page->btnUpdate());
    EXPECT_FALSE(pageOpen());
    EXPECT_TRUE(quitOnBack());
    EXPECT_EQ(record->comment, "after coffee");
    // Still the same record at the front: the update changed the stored measure and did not add
    // another.
    EXPECT_EQ(storedMeasures().front(), record);
}

// The page leaves only on an answer, so an Update with nothing to change must still produce one,
// or the page would stay open. No pop-up may appear on the way.
TEST_F(DetailHistoryViewTest, UpdateWithTheCommentUnchangedStillWritesAndPops) {
    auto page = open(HRTypeEnum::TRAINING, 150);
    tap(page->btnUpdate());
    EXPECT_FALSE(pageOpen());
    EXPECT_EQ(app.popUps.shownBodies().size(), 0u);
}

TEST_F(DetailHistoryViewTest, QuitPopsAtOnceWithoutStoringTheComment) {
    auto page = open(HRTypeEnum::RESTING, 62);
    page->commentInput()->setText("not kept");
    tap(page->btnQuit());
    EXPECT_FALSE(pageOpen());
    EXPECT_TRUE(quitOnBack());
    EXPECT_EQ(record->comment, "");
}

TEST_F(DetailHistoryViewTest, BackKeyStoresTheCommentAndAllowsQuittingAtOnce) {
    auto page = open(HRTypeEnum::RESTING, 62);
    page->commentInput()->setText("kept by the back key");
    // Dispatched without settling, so that the state before the model's answer can be seen: the
    // flag is already back to true while the page is still on the stack.
    ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
    EXPECT_TRUE(quitOnBack());
    EXPECT_TRUE(pageOpen());  // until the model answers
    settle();
    EXPECT_FALSE(pageOpen());
    EXPECT_EQ(record->comment, "kept by the back key");
}

TEST_F(DetailHistoryViewTest, DeleteAsksFirstAndOnlyYesInvalidatesTheMeasure) {
    auto page = open(HRTypeEnum::RESTING, 62);
    tap(page->btnDelete());
    ASSERT_EQ(alert.open().size(), 1u);
    const auto& asked = alert.open().front();
    EXPECT_EQ(asked.id, DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID);
    EXPECT_EQ(asked.title, "");
    EXPECT_EQ(asked.message, "Delete ?");
    EXPECT_EQ(asked.cancelLabel, "No");
    EXPECT_EQ(asked.otherLabels, std::vector<std::string>{"Yes"});

    // "0" is the cancel button. The page stays and the measure is kept, and Delete can be asked
    // again below.
    alert.close(DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID, "0");
    settle();
    EXPECT_TRUE(pageOpen());
    EXPECT_EQ(storedMeasures().size(), 1u);

    tap(page->btnDelete());
    // An alert of another id closing is no answer.
    alert.show(7, "Error !", "something", "Close");
    // The answer is "1", the same as Yes, so only the comparison of ids keeps this closing from
    // deleting the measure while the page's own confirmation is still open.
    alert.close(7, "1");
    settle();
    EXPECT_TRUE(pageOpen());
    EXPECT_EQ(storedMeasures().size(), 1u);

    alert.close(DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID, "1");
    settle();
    EXPECT_FALSE(pageOpen());
    EXPECT_TRUE(quitOnBack());
    EXPECT_TRUE(storedMeasures().empty());
}

TEST_F(DetailHistoryViewTest, BackKeyClosesTheConfirmationFirstAndThePageStays) {
    auto page = open(HRTypeEnum::RESTING, 62);
    page->commentInput()->setText("typed");
    tap(page->btnDelete());
    // The first key is used up by the open confirmation: the alert goes, the typed text is not
    // stored and the back key still may not quit the application. Only the second key stores the
    // comment and pops.
    pressBackKey();
    EXPECT_TRUE(alert.open().empty());
    EXPECT_TRUE(pageOpen());
    EXPECT_FALSE(quitOnBack());
    EXPECT_EQ(storedMeasures().size(), 1u);
    EXPECT_EQ(record->comment, "");

    // The page is as before the Delete: the next back key leaves as ever.
    pressBackKey();
    EXPECT_FALSE(pageOpen());
    EXPECT_EQ(record->comment, "typed");
    EXPECT_EQ(storedMeasures().size(), 1u);
}

TEST_F(DetailHistoryViewTest, BackKeyWhileADeletionWaitsLeavesNoListenerBehind) {
    // Stored first, so that one measure is left after the page's own is deleted; its value of 150
    // tells the two apart, and its deletion later sends the second notice.
    app.storeMeasure(HRTypeEnum::TRAINING, 150);
    // Held weakly, because a shared pointer in the test would keep the page alive and hide whether
    // the pop really frees it.
    std::weak_ptr<DetailHistoryView> page = open(HRTypeEnum::RESTING, 62);
    tap(page.lock()->btnDelete());
    answerConfirmation("1");
    // The deletion has been confirmed but not yet answered, so the key reaches a page that is
    // already waiting.
    sendBackKey();
    EXPECT_TRUE(quitOnBack());
    settle();
    EXPECT_FALSE(pageOpen());
    EXPECT_TRUE(page.expired());
    ASSERT_EQ(storedMeasures().size(), 1u);
    EXPECT_EQ(storedMeasures().front()->HRValue, 150);

    // The next deletion's notice reaches no page (the sanitizers catch a call into the freed one).
    UserModel::getInstance().setNonValidPulseMeasure(storedMeasures().front());
    settle();
    EXPECT_TRUE(storedMeasures().empty());
}

// The page is destroyed while each of its waits is pending (as when its tab's stack is cleared);
// the awaited answer then comes, and reaches nothing.
TEST_F(DetailHistoryViewTest, NoWaitOutlivesThePage) {
    // One way of making the page wait: the name labels a failure, and the function brings an open
    // page to that wait without letting it finish.
    struct Wait {
        const char* name;
        std::function<void(DetailHistoryView&)> begin;
    };
    // The back key needs no step, since the page listens for it from its opening. The comment uses
    // press() because tap() would settle and end the wait; the deletion settles only up to the
    // confirmation and leaves the answer pending.
    const std::vector<Wait> waits{
        {"the back key", [](DetailHistoryView&) {}},
        {"the confirmation", [this](DetailHistoryView& page) { tap(page.btnDelete()); }},
        {"a stored comment", [this](DetailHistoryView& page) { press(page.btnUpdate()); }},
        {"a deletion",
         [this](DetailHistoryView& page) {
             tap(page.btnDelete());
             answerConfirmation("1");
         }},
    };
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.name);
        std::weak_ptr<DetailHistoryView> page = open(HRTypeEnum::RESTING, 62);
        wait.begin(*page.lock());
        // Popped from outside, not through one of the page's buttons, so its listeners must go
        // with the page itself.
        navigator->popView();
        ASSERT_TRUE(page.expired());
        // A confirmation left open would answer to nobody.
        EXPECT_TRUE(alert.open().empty());

        // The real answer to the pending wait arrives here. Then each event the page could have
        // been waiting for is sent by hand, to reach a listener left over from any of the rounds.
        settle();
        sendBackKey();
        // Sent straight from the alert service, since no confirmation is open any more that could
        // be closed.
        alert.dispatchEvent(platform::NativeAlertEvent(platform::NativeAlertEvent::CLOSE,
                                                       DetailHistoryView::DELETE_CONFIRMATION_POPUP_UID, "1"));
        ApplicationDataEvent::send(ApplicationDataEvent::PULSEMEASURE_DATA_UPDATED);
        ApplicationDataEvent::send(ApplicationDataEvent::PULSEMEASURE_DATA_DELETED);
        ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
        settle();
        EXPECT_EQ(navigator->length(), 1);
        // The flag is shared by the whole application, so it is put back by hand and the next
        // round starts from the same state.
        ApplicationGlobalModel::getInstance().setQuitOnBackButton(true);
    }
}

TEST_F(DetailHistoryViewTest, ClosedErrorPopUpWhileWaitingPopsThePage) {
    auto page = open(HRTypeEnum::RESTING, 62);
    // The write is left unanswered, so the closing of the pop-up is the only thing that can end
    // the wait. The pop follows within the dispatch, with no settling.
    press(page->btnUpdate());
    EXPECT_TRUE(pageOpen());
    ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
    EXPECT_FALSE(pageOpen());
    EXPECT_TRUE(quitOnBack());
}

TEST_F(DetailHistoryViewTest, WhileAChangeWaitsUpdateAndDeleteAreOff) {
    auto page = open(HRTypeEnum::RESTING, 62);
    page->commentInput()->setText("x");
    // The back key starts a store that stays pending, and a second change must not begin on top of
    // it.
    ApplicationEventDispatcher::dispatchEvent(ApplicationEvent(ApplicationEvent::BACKBUTTON_KEY_UP));
    EXPECT_FALSE(page->btnUpdate()->enabled());
    EXPECT_FALSE(page->btnDelete()->enabled());
    settle();
}

TEST_F(DetailHistoryViewTest, ShareButtonsSendTheMeasureTexts) {
    auto page = open(HRTypeEnum::RESTING, 62);
    // Drops whatever was recorded while the page opened, so that the count of two below covers the
    // taps alone.
    sharing.clearCalls();
    tap(page->twitterBtn());
    tap(page->mailBtn());
    ASSERT_EQ(sharing.calls().size(), 2u);
    // Searching backwards from position 0 can match only at the start of the text, so this checks
    // a prefix.
    EXPECT_EQ(sharing.calls()[0].rfind("tweet My resting heart rate is", 0), 0u) << sharing.calls()[0];
    EXPECT_EQ(sharing.calls()[1].rfind("mail Tembrel|", 0), 0u) << sharing.calls()[1];
    EXPECT_TRUE(pageOpen());
}

}  // namespace
}  // namespace history_tests
