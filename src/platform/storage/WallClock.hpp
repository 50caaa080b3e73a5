#pragma once

#include <functional>

namespace platform {

// The date and time of day, in milliseconds since the epoch: what a stored measure or a new profile
// is stamped with. Unlike the loop's clock it follows the system clock; tests may set it.
class WallClock {
public:
    WallClock() = delete;

    static double nowMs();
    // Replaces the clock (tests and tools); an empty function restores the system clock.
    static void setForTests(std::function<double()> clock);
};

}  // namespace platform
