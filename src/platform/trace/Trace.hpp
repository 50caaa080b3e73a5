#pragma once

#include <functional>
#include <string>

namespace platform {

// The diagnostic trace. It only reports: nothing reads it back to decide anything.
class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void line(const std::string& text);
    static void error(const std::string& text);

    // Replaces where lines go (stderr by default); an empty sink restores stderr. For tests and tools.
    static void setSink(Sink sink);
    // TEMBREL_TRACE=0 in the environment silences the ordinary lines; errors are always written.
    static bool enabled();
};

}  // namespace platform
