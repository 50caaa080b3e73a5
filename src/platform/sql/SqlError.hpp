#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The engine's error of a failed statement: its message (for a trigger that refuses a change, the
// message of its RAISE) and SQLite's extended result code.
class SqlError : public std::runtime_error {
public:
    SqlError(std::string details, int code) : std::runtime_error(details), _details(std::move(details)), _code(code) {}

    const std::string& details() const { return _details; }
    int code() const { return _code; }

private:
    std::string _details;
    int _code;
};

}  // namespace platform
