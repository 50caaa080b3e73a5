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

class QtDisplayOrientationTest : public ::testing::Test {
protected:
    // A window of the given size and its orientation service, each turn told as the orientation and
    // the stage's size then.
    void open(int width, int height) {
        window.resize(width, height);
        orientation = std::make_unique<platform::QtDisplayOrientation>(runtime.stage(), window);
        orientation->addEventListener(
            platform::OrientationChangeEvent::ORIENTATION_CHANGE, [this](const platform::Event& event) {
                const auto& turn = static_cast<const platform::OrientationChangeEvent&>(event);
                turns.push_back(turn.afterOrientation() + " " +
                                std::to_string(static_cast<int>(runtime.stage().stageWidth())) + "x" +
                                std::to_string(static_cast<int>(runtime.stage().stageHeight())));
            });
    }
    void resize(int width, int height) {
        window.resize(width, height);
        runtime.runUntilIdle();
    }

    int argc = 1;
    char name[14] = "core_qt_tests";
    char* argv[2] = {name, nullptr};
    QGuiApplication application{argc, argv};
    platform::VirtualRuntime runtime;
    QWindow window;
    std::unique_ptr<platform::QtDisplayOrientation> orientation;
    std::vector<std::string> turns;
};

TEST_F(QtDisplayOrientationTest, AWindowWiderThanTallTurnsTheStageSidewaysWhileRotationIsOnAndBackUpright) {
    open(480, 720);
    orientation->setAutoOrients(true);
    runtime.runUntilIdle();
    EXPECT_THAT(turns, ::testing::IsEmpty());
    resize(720, 480);
    resize(730, 480);
    resize(480, 720);
    resize(480, 730);
    EXPECT_THAT(turns, ::testing::ElementsAre("rotatedLeft 480x320", "default 320x480"));
    EXPECT_EQ(orientation->orientation(), Orientation::DEFAULT);
}

// Rotation off holds the display; switched on, the display takes the window's present shape, be it
// the shape it started with or one it was given meanwhile.
TEST_F(QtDisplayOrientationTest, SwitchingRotationOnTurnsTheStageToTheWindowsPresentShape) {
    open(720, 480);
    orientation->setAutoOrients(true);
    EXPECT_THAT(turns, ::testing::IsEmpty());
    runtime.runUntilIdle();
    EXPECT_THAT(turns, ::testing::ElementsAre("rotatedLeft 480x320"));

    orientation->setAutoOrients(false);
    resize(480, 720);
    EXPECT_EQ(runtime.stage().stageWidth(), 480);
    // Switched off again before the display turned, it keeps its orientation.
    orientation->setAutoOrients(true);
    orientation->setAutoOrients(false);
    runtime.runUntilIdle();
    EXPECT_EQ(orientation->orientation(), Orientation::ROTATED_LEFT);

    orientation->setAutoOrients(true);
    runtime.runUntilIdle();
    EXPECT_THAT(turns, ::testing::ElementsAre("rotatedLeft 480x320", "default 320x480"));
}

}  // namespace
