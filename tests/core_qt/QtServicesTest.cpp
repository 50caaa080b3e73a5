// The Qt backends of the platform services where no widgets application runs: a headless tool, or a
// program started without a display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/qt/services/QtLifeCycle.hpp"
#include "platform/qt/services/QtNativeAlert.hpp"
#include "platform/qt/services/QtRateDialog.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/NativeAlertEvent.hpp"

namespace {

// Without a widgets application there is no dialog to wait for, yet the caller still gets its
// close event, with the dialog's own id and the answer of a cancel.
TEST(QtNativeAlert, WithoutTheWidgetsApplicationClosesEachAlertOnTheLoopWithTheCancelAnswer) {
    platform::VirtualRuntime runtime;
    platform::QtNativeAlert alert;
    std::vector<std::string> closed;
    alert.addEventListener(platform::NativeAlertEvent::CLOSE, [&closed](const platform::Event& event) {
        const auto& notice = static_cast<const platform::NativeAlertEvent&>(event);
        closed.push_back(std::to_string(notice.dialogId()) + " " + notice.answer());
    });

    alert.show(7, "Error !", "The database could not be opened.", "Close");
    // show() must return before the listener hears anything; the event comes from the loop, so a
    // caller may finish its own work after show() first.
    EXPECT_THAT(closed, ::testing::IsEmpty());
    runtime.runUntilIdle();
    // The listener joins id and answer with a space: dialog 7 closed with answer 0.
    EXPECT_THAT(closed, ::testing::ElementsAre("7 0"));
}

TEST(QtRateDialog, WithoutTheWidgetsApplicationCountsAsDismissed) {
    platform::VirtualRuntime runtime;
    platform::QtRateDialog dialog;
    int dismissed = 0;
    dialog.addEventListener(platform::RateDialog::DISMISSED, [&dismissed](const platform::Event&) { ++dismissed; });
    dialog.show({"Rate this application", "Please rate it.", "Rate", "No, thanks", "Remind me later"});
    runtime.runUntilIdle();
    EXPECT_EQ(dismissed, 1);
}

TEST(QtRateDialog, NamesTheStorePageByTheEncodedIdentifier) {
    platform::QtRateDialog dialog;
    dialog.setStoreId("com.quarlix.tembrel");
    EXPECT_EQ(dialog.storePageUrl(), "https://play.google.com/store/apps/details?id=com.quarlix.tembrel");
    // An ampersand or equals sign left as it is would split the query, so they become %26 and %3D,
    // the space %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
    dialog.setStoreId("a&b=c d\xC3\xA9");
    EXPECT_EQ(dialog.storePageUrl(), "https://play.google.com/store/apps/details?id=a%26b%3Dc%20d%C3%A9");
}

TEST(QtLifeCycle, ExitStopsTheRuntimesLoop) {
    platform::VirtualRuntime runtime;
    platform::QtLifeCycle lifeCycle;
    lifeCycle.setKeepAwake(true);
    lifeCycle.exit();
    // The loop is not run here, so exit() itself has to record the request, with status 0.
    EXPECT_EQ(runtime.exitRequest(), 0);
}

}  // namespace
