// The desktop's orientation: the window's shape stands for the phone's, on a screen that reports none.
#include "platform/qt/services/QtDisplayOrientation.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/services/OrientationChangeEvent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>

namespace {

using Orientation = platform::DisplayOrientation;

TEST(QtDisplayOrientation, AWindowWiderThanTallTurnsTheStageSidewaysWhileRotationIsOnAndBackUpright) {
    int argc = 1;
    char name[] = "core_qt_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    platform::VirtualRuntime runtime;
    QWindow window;
    window.resize(480, 720);
    platform::QtDisplayOrientation orientation(runtime.stage(), window);
    std::vector<std::string> turns;
    orientation.addEventListener(platform::OrientationChangeEvent::ORIENTATION_CHANGE, [&](const platform::Event& event) {
        const auto& turn = static_cast<const platform::OrientationChangeEvent&>(event);
        turns.push_back(turn.afterOrientation() + " " + std::to_string(static_cast<int>(runtime.stage().stageWidth())) +
                        "x" + std::to_string(static_cast<int>(runtime.stage().stageHeight())));
    });

    // Rotation off: the display keeps its orientation.
    window.resize(720, 480);
    runtime.runUntilIdle();
    EXPECT_THAT(turns, ::testing::IsEmpty());
    EXPECT_EQ(runtime.stage().stageWidth(), 320);

    orientation.setAutoOrients(true);
    window.resize(730, 480);
    runtime.runUntilIdle();
    window.resize(480, 720);
    runtime.runUntilIdle();
    window.resize(480, 730);
    runtime.runUntilIdle();
    EXPECT_THAT(turns, ::testing::ElementsAre("rotatedLeft 480x320", "default 320x480"));
    EXPECT_EQ(orientation.orientation(), Orientation::DEFAULT);
}

}  // namespace
