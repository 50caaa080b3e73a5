/*
 * Gives the system time in whole milliseconds, or whatever the replacement function returns while
 * one is set.
 */
#include "platform/storage/WallClock.hpp"

#include <chrono>

namespace platform {

namespace {
std::function<double()>& replacement() {
    static std::function<double()> clock;
    return clock;
}
}  // namespace

double WallClock::nowMs() {
    // An empty std::function tests false, which is how setForTests restores the system clock.
    if (replacement()) return replacement()();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void WallClock::setForTests(std::function<double()> clock) { replacement() = std::move(clock); }

}  // namespace platform
