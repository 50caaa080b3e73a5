#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The run duration selector of the console settings.
struct MaxMeasureRunDurationsEnum {
    static constexpr int INFINITE = 0;
    static constexpr int FIFTEEN_SECONDS = 1;
    static constexpr int THIRTY_SECONDS = 2;
    static constexpr int SIXTY_SECONDS = 3;

    static std::string toString(int id);
    // Case-insensitive; -1 for a text that names no selector.
    static int getId(const std::string& name);
    // The run duration in seconds that the selector gives the engine (0: no limit); none for an
    // unknown id.
    static std::optional<uint32_t> durationSeconds(int id);
};
