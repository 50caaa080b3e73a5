/*
 * Alternates between draining the runtime and a 2 ms sleep until the condition holds or a
 * steady-clock deadline passes.
 */
#include "support/RunUntilAnswered.hpp"

#include <chrono>
#include <thread>

namespace testing_support {

bool runUntilAnswered(platform::VirtualRuntime& runtime, const std::function<bool()>& condition, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        runtime.runUntilIdle();
        if (condition()) return true;
        // Checked after the condition, so even a limit of 0 gives one try.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace testing_support
