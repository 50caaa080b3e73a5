// The Qt alert as the user meets it: a message box whose buttons answer by their order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/qt/services/QtNativeAlert.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/NativeAlertEvent.hpp"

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

TEST(QtNativeAlert, AnswersWithTheNumberOfTheButtonChosen) {
    int argc = 1;
    char name[] = "core_qt_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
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

    EXPECT_THAT(closed, ::testing::ElementsAre("19865 1", "3 0"));
    // The closed boxes delete themselves once Qt's own loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openBox(), nullptr);
}

}  // namespace
