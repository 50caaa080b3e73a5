/*
 * Checks that a SensorEvent cloned through its base keeps its class and type, and that its text
 * names the class, the type and both flags, with bubbling off unless asked for.
 */
#include "framework/devicesensors/SensorEvent.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SensorEvent, CopiesKeepTheTypeAndTheTextNamesTheClass) {
    const SensorEvent event(SensorEvent::AUTHORIZED);
    const auto copy = event.clone();
    ASSERT_NE(dynamic_cast<const SensorEvent*>(copy.get()), nullptr);
    EXPECT_EQ(copy->type(), "Authorized");
    EXPECT_EQ(copy->toString(), "[SensorEvent type=\"Authorized\" bubbles=false cancelable=false]");
    EXPECT_EQ(SensorEvent(SensorEvent::NOTAUTHORIZED, true).toString(),
              "[SensorEvent type=\"Not_Authorized\" bubbles=true cancelable=false]");
}

}  // namespace
