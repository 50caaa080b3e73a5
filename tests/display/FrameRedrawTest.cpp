#include "support/QtTestApplication.hpp"

#include "platform/display/DisplayRoot.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/qt/display/QtWindowHost.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include <QImage>
#include <gtest/gtest.h>

using namespace platform;

TEST(FrameRedraw, TheWindowRedrawsOncePerFrameAfterTheFramesWork) {
    testing_support::ensureQtApplication();
    VirtualRuntime runtime;
    Stage& stage = runtime.stage();
    stage.setFrameRate(20);
    auto root = DisplayRoot::of(stage);
    EXPECT_EQ(DisplayRoot::of(stage), root);
    auto bar = root->addChild(std::make_shared<Shape>());
    bar->graphics().beginFill(0xFFFFFF);
    bar->graphics().drawRect(0, 0, 10, 480);

    QtWindowHost host(stage, root, "test", 1);
    // A widget moving one step a frame: each drawn frame shows the step of that same frame.
    stage.addEventListener(Stage::ENTER_FRAME, [&](const Event&) { bar->setX(bar->x() + 10); });
    stage.start();
    runtime.advance(1000);
    EXPECT_EQ(host.framesDrawn(), 20u);
    const QImage& frame = host.lastFrame();
    ASSERT_EQ(frame.width(), 320);
    EXPECT_EQ(frame.pixel(205, 100) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(frame.pixel(195, 100) & 0xFFFFFF, 0x000000u);
}

TEST(FrameRedraw, TheBackKeyReachesTheRoot) {
    auto root = std::make_shared<DisplayRoot>();
    uint32_t heard = 0;
    root->addEventListener(KeyboardEvent::KEY_UP, [&](const Event& e) {
        heard = static_cast<const KeyboardEvent&>(e).keyCode();
        e.preventDefault();
    });
    EXPECT_FALSE(root->keyUp(KeyboardEvent::BACK));
    EXPECT_EQ(heard, KeyboardEvent::BACK);
}
