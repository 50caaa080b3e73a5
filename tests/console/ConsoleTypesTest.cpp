// The console's small types: enumerations read from the settings file and the bus notice.
#include "framework/gui/healthsensorconsole/HealthSensorConsoleStatesEnum.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/MaxMeasureRunDurationsEnum.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"

#include <gtest/gtest.h>

namespace {

// Letter case is ignored but nothing else is: a missing final letter, a leading space or an empty
// text all give -1.
TEST(MaxMeasureRunDurationsEnum, ReadsSelectorsWhateverTheirCase) {
    struct Case {
        const char* text;
        int id;
    };
    const Case cases[] = {
        {"THIRTY_SECONDS", MaxMeasureRunDurationsEnum::THIRTY_SECONDS},
        {"thirty_seconds", MaxMeasureRunDurationsEnum::THIRTY_SECONDS},
        {"Infinite", MaxMeasureRunDurationsEnum::INFINITE},
        {"SIXTY_SECONDS", MaxMeasureRunDurationsEnum::SIXTY_SECONDS},
        {"FIFTEEN_SECOND", -1},
        {" THIRTY_SECONDS", -1},
        {"", -1},
    };
    // The text is added to the message because the loop would otherwise not tell which row failed.
    for (const auto& c : cases) EXPECT_EQ(MaxMeasureRunDurationsEnum::getId(c.text), c.id) << c.text;
}

// The ids 0 to 3 give 0, 15, 30 and 60 seconds. The id 4 is past the last known one: it gives no
// duration, and toString answers with a fixed text instead of failing.
TEST(MaxMeasureRunDurationsEnum, GivesTheEngineItsRunDuration) {
    EXPECT_EQ(MaxMeasureRunDurationsEnum::durationSeconds(0), 0u);
    EXPECT_EQ(MaxMeasureRunDurationsEnum::durationSeconds(1), 15u);
    EXPECT_EQ(MaxMeasureRunDurationsEnum::durationSeconds(2), 30u);
    EXPECT_EQ(MaxMeasureRunDurationsEnum::durationSeconds(3), 60u);
    EXPECT_FALSE(MaxMeasureRunDurationsEnum::durationSeconds(4));
    EXPECT_EQ(MaxMeasureRunDurationsEnum::toString(4), "UNKNOWN MAX MEASURE RUN DURATION!");
}

// The id 6 still has a name, while 7, right after it, and 0 get the fallback text.
TEST(HealthSensorConsoleStatesEnum, NamesUnknownStates) {
    EXPECT_EQ(HealthSensorConsoleStatesEnum::toString(6), "CONSOLE_READY_FOR_NEXT_RUN_STATE");
    EXPECT_EQ(HealthSensorConsoleStatesEnum::toString(0), "UNKNOWN STATE ID!");
    EXPECT_EQ(HealthSensorConsoleStatesEnum::toString(7), "UNKNOWN STATE ID!");
}

// A clone that copied only the base part would lose the ConsoleEvent type, which the dynamic_cast
// reveals. It is an ASSERT so that a null copy is not dereferenced below.
TEST(ConsoleEvent, ClonesAsItsOwnType) {
    const ConsoleEvent event(ConsoleEvent::CONSOLE_SWITCH_FLASH_ON, true);
    const auto copy = event.clone();
    ASSERT_NE(dynamic_cast<ConsoleEvent*>(copy.get()), nullptr);
    EXPECT_EQ(copy->type(), "ConsoleSwitchFlashOn");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_EQ(copy->toString(), "[ConsoleEvent type=\"ConsoleSwitchFlashOn\" bubbles=true cancelable=false]");
}

}  // namespace
