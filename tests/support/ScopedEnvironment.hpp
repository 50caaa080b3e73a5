#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Sets or removes environment variables for one scope and puts back what was there before.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // None removes the variable.
    void set(const std::string& name, const std::optional<std::string>& value);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _previous;
};

}  // namespace testing_support
