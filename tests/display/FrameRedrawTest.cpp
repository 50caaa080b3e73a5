/*
 * Puts a display root into a Qt window and checks both directions: what each frame draws and what
 * wheel input reaches the root. The Qt application has to exist before a window is made, so the
 * window tests ensure it first, then build stage, root and host and start the stage. Time moves
 * only through advance(), which makes the frame count exact. The key test needs no window and
 * calls the root directly.
 */
#include "support/QtTestApplication.hpp"

#include "platform/display/DisplayRoot.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/WheelEvent.hpp"
#include "platform/qt/display/QtWindowHost.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform;

TEST(FrameRedraw, TheWindowRedrawsOncePerFrameAfterTheFramesWork) {
    testing_support::ensureQtApplication();
    VirtualRuntime runtime;
    Stage& stage = runtime.stage();
    stage.setFrameRate(20);
    auto root = DisplayRoot::of(stage);
    // Asking again gives the same root, so nodes added here are the ones the host draws.
    EXPECT_EQ(DisplayRoot::of(stage), root);
    auto bar = root->addChild(std::make_shared<Shape>());
    bar->graphics().beginFill(0xFFFFFF);
    bar->graphics().drawRect(0, 0, 10, 480);

    QtWindowHost host(stage, root, "test", 1);
    // A widget moving one step a frame: each drawn frame shows the step of that same frame.
    stage.addEventListener(Stage::ENTER_FRAME, [&](const Event&) { bar->setX(bar->x() + 10); });
    stage.start();
    runtime.advance(1000);
    // 20 frames a second over 1000 ms give 20 frames, each drawn once.
    EXPECT_EQ(host.framesDrawn(), 20u);
    const QImage& frame = host.lastFrame();
    ASSERT_EQ(frame.width(), 320);
    // After 20 steps of 10 the bar covers x 200 to 210. Had the window been drawn before the
    // frame's listener ran, the bar would still be at 190 to 200 and both pixels would be the
    // other way round. The mask drops the alpha byte.
    EXPECT_EQ(frame.pixel(205, 100) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(frame.pixel(195, 100) & 0xFFFFFF, 0x000000u);
}

// The window at twice the reference size: a touchpad's pixels arrive halved, a wheel's angle in whole
// notches, scrolling down when the wheel turns toward the user.
TEST(FrameRedraw, TheWindowsWheelReachesTheRootInReferencePixels) {
    testing_support::ensureQtApplication();
    VirtualRuntime runtime;
    Stage& stage = runtime.stage();
    auto root = DisplayRoot::of(stage);
    QtWindowHost host(stage, root, "wheel", 2);
    stage.start();
    runtime.advance(100);
    std::vector<std::string> heard;
    root->addEventListener(WheelEvent::MOUSE_WHEEL, [&](const Event& e) {
        const auto& wheel = static_cast<const WheelEvent&>(e);
        heard.push_back(std::to_string(int(wheel.stageX())) + "," + std::to_string(int(wheel.stageY())) + " " +
                        std::to_string(int(wheel.deltaX())) + "," + std::to_string(int(wheel.deltaY())) +
                        (wheel.notched() ? " notched" : ""));
    });
    QWindow* window = nullptr;
    // The window is found by the title given to the host, since the application may hold other
    // windows.
    for (QWindow* each : QGuiApplication::topLevelWindows())
        if (each->title() == "wheel") window = each;
    ASSERT_TRUE(window);
    const auto turn = [window](QPoint pixels, QPoint angle) {
        QWheelEvent event(QPointF(200, 300), QPointF(200, 300), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    };
    // Five turns give four entries. 20 pixels at scale 2 become 10, and the point 200, 300 becomes
    // 100, 150. A full 120 of angle becomes 48 whatever the scale. The first 60 is held back
    // silently until the second completes the notch.
    turn({0, -20}, {0, -20});
    turn({}, {0, -120});
    turn({}, {0, 60});
    turn({}, {0, 60});  // a high-resolution wheel: two halves make a notch
    turn({}, {-120, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"100,150 0,10", "100,150 0,48 notched", "100,150 0,-48 notched",
                                               "100,150 48,0 notched"}));
}

TEST(FrameRedraw, TheBackKeyReachesTheRoot) {
    auto root = std::make_shared<DisplayRoot>();
    uint32_t heard = 0;
    root->addEventListener(KeyboardEvent::KEY_UP, [&](const Event& e) {
        heard = static_cast<const KeyboardEvent&>(e).keyCode();
        e.preventDefault();
    });
    // The listener's preventDefault() comes back as false, which tells the caller that the key was
    // taken.
    EXPECT_FALSE(root->keyUp(KeyboardEvent::BACK));
    EXPECT_EQ(heard, KeyboardEvent::BACK);
}
