#pragma once

#include <string_view>

namespace platform {

// The text of a statement. It can only be built from a constant expression, so no statement is ever
// assembled at run time from outside input: every value travels as a named parameter instead.
class SqlText {
public:
    consteval SqlText(const char* text) : _text(text) {}

    const char* c_str() const { return _text; }
    std::string_view view() const { return _text; }

private:
    const char* _text;
};

}  // namespace platform
