#include "support/ScopedEnvironment.hpp"

#include <cstdlib>

namespace testing_support {

namespace {
void put(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}
}  // namespace

ScopedEnvironment::~ScopedEnvironment() {
    // Latest first, so that a variable set twice ends with its value from before the first.
    for (auto entry = _previous.rbegin(); entry != _previous.rend(); ++entry) put(entry->first, entry->second);
}

void ScopedEnvironment::set(const std::string& name, const std::optional<std::string>& value) {
    const char* previous = std::getenv(name.c_str());
    _previous.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
    put(name, value);
}

}  // namespace testing_support
