// A walk's tap on the tab bar before the application has built its tabs waits, then ends the walk with
// its reason, as for any screen that does not come.
#include "TabBarTap.hpp"

#include "models/ApplicationGlobalModel.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/runtime/VirtualRuntime.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(TabBarTap, WithoutTheTabsTheWalkEndsWithItsReason) {
    ApplicationGlobalModel::resetForTests();
    platform::VirtualRuntime runtime;
    const auto root = platform::DisplayRoot::of(runtime.stage());
    const ScreenWalk::Step step = TabBarTap::step(root, 2, "History");
    EXPECT_FALSE(step.reached());
    EXPECT_FALSE(step.act());

    std::optional<std::optional<std::string>> ending;
    ScreenWalk walk([](const std::string&) {}, [&ending](const std::optional<std::string>& failure) { ending = failure; });
    walk.add(step);
    walk.start();
    runtime.advance(step.boundMs + ScreenWalk::POLL_MS);
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(*ending, "waited 20 s in vain for the tab bar");
}
