#pragma once

#include "platform/runtime/VirtualRuntime.hpp"

#include <functional>

namespace testing_support {

// Runs the loop, waiting on the clock meanwhile for what other threads and programs send to it, until
// the condition holds; false when it does not within limitMs.
bool runUntilAnswered(platform::VirtualRuntime& runtime, const std::function<bool()>& condition, int limitMs = 10000);

}  // namespace testing_support
