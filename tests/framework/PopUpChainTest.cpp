// The chain from an error to a dialog on screen, through a stand-in for the application's pop-up host
// over a recording dialog service.
#include "framework/errormanager/ErrorManager.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpEvent.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"

#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the test an error type of its own. Constructing one is all the test does to set the chain
// off.
TEMBREL_ERROR_CLASS(ChainTestError, "com.quarlix.sample");

struct RecordedDialog {
    int id;
    std::string title;
    std::string body;
    std::string button;
};

// Opens one dialog per display request, counts the open ones, and announces the closing of the last.
class StandInPopUpHost : public platform::ListenerOwner {
public:
    StandInPopUpHost() {
        ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::DISPLAY, this, &StandInPopUpHost::onDisplay);
    }
    ~StandInPopUpHost() {
        // The dispatcher was given this object's address, so the listener has to go before the
        // object does.
        ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::DISPLAY, this,
                                                        &StandInPopUpHost::onDisplay);
    }

    // The count drops first, and CLOSE goes out only when it reaches zero. With two dialogs open,
    // the first call takes it from 2 to 1 silently and the second from 1 to 0 with the
    // announcement. Call it only while a dialog is open: from zero the count would become -1 and
    // nothing would be announced.
    void closeOneDialog() {
        if (--_openDialogs == 0)
            ApplicationEventDispatcher::dispatchEvent(MessagePopUpEvent(MessagePopUpEvent::CLOSE));
        MessagePopUp::close();
    }

    std::vector<RecordedDialog> opened;

private:
    void onDisplay(const MessagePopUpEvent& event) {
        const auto& message = *event.message();
        std::string title;
        switch (message.type()) {
            case 2: title = MessagePopUp::errorMessageTitle(); break;
            case 1: title = MessagePopUp::warningMessageTitle(); break;
            case 0: title = MessagePopUp::noticeMessageTitle(); break;
            default: break;
        }
        // The id is the number of dialogs open once this one is added, so two errors in a row give
        // 1 and 2. Closing lowers the count but leaves the entry in the list.
        opened.push_back({++_openDialogs, title, message.body(), MessagePopUp::closeBtnLabel()});
    }
    int _openDialogs = 0;
};

TEST(PopUpChain, AnErrorOpensADialogAndTheLastClosingIsAnnounced) {
    testing_support::PopUpRecorder reset;
    StandInPopUpHost host;
    int closings = 0;
    const auto id = ApplicationEventDispatcher::addEventListener(MessagePopUpEvent::CLOSE,
                                                                 [&](const platform::Event&) { ++closings; });

    // Nothing is thrown or shown by hand: the constructor alone must reach the host,
    // synchronously, since the list is checked with no loop run between.
    const ChainTestError first(ErrorManager::IO_ERROR, "no answer");
    const ChainTestError second(ErrorManager::IO_ERROR, "still no answer");
    ASSERT_EQ(host.opened.size(), 2u);
    EXPECT_EQ(host.opened[0].id, 1);
    EXPECT_EQ(host.opened[1].id, 2);
    EXPECT_EQ(host.opened[0].title, "Error !");
    EXPECT_EQ(host.opened[0].body, first.message());
    EXPECT_EQ(host.opened[0].button, "Close");

    host.closeOneDialog();
    EXPECT_EQ(closings, 0);
    // The current message is already cleared by the first closing, although the host still counts
    // one dialog open.
    EXPECT_EQ(MessagePopUp::currentMessage(), nullptr);
    host.closeOneDialog();
    EXPECT_EQ(closings, 1);
    // The listener captures a local counter by reference, so it is removed before that counter
    // goes out of scope.
    ApplicationEventDispatcher::removeEventListener(MessagePopUpEvent::CLOSE, id);
}

}  // namespace
