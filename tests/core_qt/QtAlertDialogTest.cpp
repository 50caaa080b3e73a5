// The Qt alert as the user meets it: a message box whose buttons answer by their order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <functional>
#include <utility>

#include "platform/qt/services/QtLifeCycle.hpp"
#include "platform/qt/services/QtNativeAlert.hpp"
#include "platform/qt/services/QtRateDialog.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/NativeAlertEvent.hpp"
#include "platform/services/DesktopUrlOpener.hpp"
#include "platform/services/RecordingUrlOpener.hpp"
#include "support/FakeOpener.hpp"

namespace {

QMessageBox* openBox() {
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

QAbstractButton* buttonLabelled(QMessageBox& box, const QString& label) {
    for (auto* button : box.buttons())
        if (button->text() == label) return button;
    return nullptr;
}

// The widgets application of one test. The boxes closed meanwhile delete themselves once Qt's own loop
// runs, which it does not in a test: before the application goes, they go.
struct WidgetsApplication {
    ~WidgetsApplication() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int argc = 1;
    char name[14] = "core_qt_tests";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

void pressAndRelease(QObject& target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    QCoreApplication::sendEvent(&target, &release);
}

// The answer of each alert closed, in order.
void recordAnswers(platform::NativeAlert& alert, std::vector<std::string>& answers) {
    alert.addEventListener(platform::NativeAlertEvent::CLOSE, [&answers](const platform::Event& event) {
        answers.push_back(static_cast<const platform::NativeAlertEvent&>(event).answer());
    });
}

TEST(QtNativeAlert, AnswersWithTheNumberOfTheButtonChosen) {
    WidgetsApplication widgets;
    platform::VirtualRuntime runtime;
    platform::QtNativeAlert alert;
    std::vector<std::string> closed;
    alert.addEventListener(platform::NativeAlertEvent::CLOSE, [&closed](const platform::Event& event) {
        const auto& notice = static_cast<const platform::NativeAlertEvent&>(event);
        closed.push_back(std::to_string(notice.dialogId()) + " " + notice.answer());
    });

    alert.show(19865, "Delete ?", "", "No", {"Yes"});
    auto* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Delete ?");
    ASSERT_NE(buttonLabelled(*box, "Yes"), nullptr);
    buttonLabelled(*box, "Yes")->click();
    runtime.runUntilIdle();

    alert.show(3, "Error !", "The database could not be opened.", "Close");
    box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "The database could not be opened.");
    buttonLabelled(*box, "Close")->click();
    runtime.runUntilIdle();

    // Closed by the application, as the back key does, a box answers as its cancel button.
    alert.show(19865, "", "Delete ?", "No", {"Yes"});
    alert.dismiss(4);
    ASSERT_NE(openBox(), nullptr);
    alert.dismiss(19865);
    EXPECT_EQ(openBox(), nullptr);
    runtime.runUntilIdle();

    EXPECT_THAT(closed, ::testing::ElementsAre("19865 1", "3 0", "19865 0"));
    // The closed boxes delete themselves once Qt's own loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openBox(), nullptr);
}

// A person who presses Enter on the delete confirmation keeps the measure: Enter chooses the cancel
// button, as Escape does, and only a click on the further button answers it.
TEST(QtNativeAlert, EnterChoosesTheCancelButton) {
    WidgetsApplication widgets;
    platform::VirtualRuntime runtime;
    platform::QtNativeAlert alert;
    std::vector<std::string> answers;
    recordAnswers(alert, answers);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        alert.show(19865, "", "Delete ?", "No", {"Yes"});
        auto* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), buttonLabelled(*box, "No"));
        // The key goes where the box's focus is, as a person's key does.
        pressAndRelease(box->focusWidget() ? static_cast<QObject&>(*box->focusWidget()) : *box, key);
        runtime.runUntilIdle();
        EXPECT_FALSE(box->isVisible());
    }
    EXPECT_THAT(answers, ::testing::ElementsAre("0", "0"));
}

// The alerts and the rate dialog open in the middle of the application's window, wherever it stands,
// and the window takes no input while one is open.
TEST(QtDialogs, OpenCentredOverTheApplicationsWindowAndModalToIt) {
    WidgetsApplication widgets;
    platform::VirtualRuntime runtime;
    QWindow applicationWindow;
    applicationWindow.setGeometry(430, 40, 320, 480);
    applicationWindow.show();
    platform::QtNativeAlert alert(&applicationWindow);
    platform::QtRateDialog rateDialog(&applicationWindow);
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"short alert", [&alert] { alert.show(19865, "", "Delete ?", "No", {"Yes"}); }},
        // A box that wraps its text takes its size only as it shows.
        {"long alert",
         [&alert] {
             alert.show(3, "Warning !", "No camera was detected on this device. If your device has one, please report "
                                        "this problem to our support team from the help section.", "Close");
         }},
        {"rate dialog",
         [&rateDialog] {
             rateDialog.show({"Rate this application", "Please rate it.", "Rate", "No, thanks", "Later"});
         }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        open();
        auto* box = openBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->windowHandle(), nullptr);
        EXPECT_EQ(box->windowHandle()->transientParent(), &applicationWindow);
        EXPECT_EQ(box->windowHandle()->modality(), Qt::WindowModal);
        const QPoint offCentre = box->frameGeometry().center() - applicationWindow.geometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 4) << offCentre.x() << ", " << offCentre.y();
        box->reject();
        runtime.runUntilIdle();
    }
}

TEST(QtNativeAlert, EscapeClosesTheAlertWithoutReachingTheApplicationAsTheBackKey) {
    WidgetsApplication widgets;
    platform::VirtualRuntime runtime;
    platform::QtNativeAlert alert;
    platform::QtLifeCycle lifeCycle;
    int backKeys = 0;
    lifeCycle.addEventListener(platform::LifeCycle::BACK_KEY_UP, [&backKeys](const platform::Event&) { ++backKeys; });
    std::vector<std::string> answers;
    recordAnswers(alert, answers);

    alert.show(7, "Warning !", "No camera was detected.", "OK");
    auto* box = openBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->windowHandle(), nullptr);
    pressAndRelease(*box->windowHandle(), Qt::Key_Escape);
    runtime.runUntilIdle();
    EXPECT_FALSE(box->isVisible());
    EXPECT_THAT(answers, ::testing::ElementsAre("0"));
    EXPECT_EQ(backKeys, 0);

    // The release of the key that closed an alert lands on the window below once the alert is gone.
    QWindow stageWindow;
    alert.show(19865, "", "Delete ?", "No", {"Yes"});
    box = openBox();
    ASSERT_NE(box, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box->windowHandle(), &press);
    QCoreApplication::sendEvent(&stageWindow, &release);
    runtime.runUntilIdle();
    EXPECT_THAT(answers, ::testing::ElementsAre("0", "0"));
    EXPECT_EQ(backKeys, 0);

    // On the application's own window Escape stays the back key.
    pressAndRelease(stageWindow, Qt::Key_Escape);
    runtime.runUntilIdle();
    EXPECT_EQ(backKeys, 1);
}

TEST(QtNativeAlert, PaintsTheOpenAlertsOverAPictureOfTheScreen) {
    WidgetsApplication widgets;
    platform::VirtualRuntime runtime;
    platform::QtNativeAlert alert;
    QImage picture(320, 480, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    alert.paintOpenAlerts(picture);
    EXPECT_EQ(picture.pixel(5, 5), QColor(Qt::white).rgb());

    alert.show(7, "Warning !", "No camera was detected.", "OK");
    alert.paintOpenAlerts(picture);
    // The screen dimmed around the alert, and the alert in the middle in its own colours, not dimmed.
    EXPECT_LT(qGray(picture.pixel(5, 5)), 200);
    auto* box = openBox();
    ASSERT_NE(box, nullptr);
    const QColor background = box->palette().color(QPalette::Window);
    int undimmed = 0, looked = 0;
    for (int x = picture.width() / 2 - 40; x < picture.width() / 2 + 40; ++x, ++looked)
        undimmed += QColor(picture.pixel(x, picture.height() / 2)) == background;
    EXPECT_GT(undimmed, looked / 2);
}

// Rate takes the user to the store page; where the desktop cannot open it, for want of a browser or
// with an opener that fails, the dialog says so once the desktop has answered.
TEST(QtRateDialog, RateOpensTheStorePageOrTellsThatTheDesktopCouldNot) {
    WidgetsApplication widgets;
    platform::VirtualRuntime runtime;
    platform::QtRateDialog dialog;
    dialog.setStoreId("com.quarlix.tembrel");
    int notOpened = 0;
    dialog.addEventListener(platform::RateDialog::STORE_NOT_OPENED,
                            [&notOpened](const platform::Event&) { ++notOpened; });
    const auto rate = [&dialog] {
        dialog.show({"Rate this application", "Please rate it.", "Rate", "No, thanks", "Remind me later"});
        auto* box = openBox();
        ASSERT_NE(box, nullptr);
        buttonLabelled(*box, "Rate")->click();
    };

    platform::RecordingUrlOpener browser;
    for (const bool missing : {false, true}) {
        browser.missing = missing;
        rate();
        runtime.runUntilIdle();
    }
    EXPECT_EQ(browser.opened(), std::vector<std::string>{dialog.storePageUrl()});
    EXPECT_EQ(notOpened, 1);

    for (const auto& [ending, told] : {std::pair{"exit 0", 1}, std::pair{"exit 1", 2}}) {
        SCOPED_TRACE(ending);
        testing_support::FakeOpener fake(ending);
        platform::DesktopUrlOpener opener(fake.program());
        rate();
        ASSERT_TRUE(fake.runUntilEnded(runtime, 1));
        EXPECT_THAT(fake.starts(), ::testing::ElementsAre(::testing::ElementsAre(dialog.storePageUrl())));
        EXPECT_EQ(notOpened, told);
    }
}

}  // namespace
