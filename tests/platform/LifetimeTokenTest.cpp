// The life of an object as the callbacks it hands out see it.
#include "platform/events/LifetimeToken.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::LifetimeToken;

TEST(LifetimeToken, AWatchOutlivesItsTokenAndTellsItEndedWhileACopyLivesOnItsOwn) {
    std::optional<LifetimeToken> original(std::in_place);
    const auto watch = original->watch();
    LifetimeToken copy(*original);
    LifetimeToken assigned;
    const auto assignedWatch = assigned.watch();
    assigned = *original;
    EXPECT_TRUE(watch.alive());

    original.reset();
    EXPECT_FALSE(watch.alive());
    EXPECT_TRUE(copy.watch().alive());
    // An object given another's value stays itself: the callbacks it handed out still reach it.
    EXPECT_TRUE(assignedWatch.alive());
}

}  // namespace
