#pragma once

#include <map>
#include <optional>
#include <string>

// Named text values sent as a form body and read back from URL-encoded answers.
using HttpVariables = std::map<std::string, std::string>;

// The application/x-www-form-urlencoded codec: name=value pairs joined by "&", every byte outside
// the unreserved set written as %XX, a blank as "+".
class UrlVariables {
public:
    UrlVariables() = delete;

    static std::string encode(const HttpVariables& variables);
    // The pairs of a text, or none with the reason in *error: a pair without "=", an empty name, a
    // malformed %-escape and an empty text are refused. A name given twice keeps its last value.
    static std::optional<HttpVariables> decode(const std::string& text, std::string* error = nullptr);
};
