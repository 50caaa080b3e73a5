/*
 * Converts between a map of variables and form-encoded text, keeping no state. Encoding escapes
 * each name and value before joining them, and decoding splits on the raw "&" and "=" before
 * unescaping. That order keeps separators inside the data apart from those between pairs.
 */
#include "framework/toolbox/communication/httpclient/UrlVariables.hpp"

#include "platform/services/PercentEncoding.hpp"

#include <algorithm>

namespace {
// As a form encodes it: a blank is written "+".
std::string escape(const std::string& text) {
    // The blank is exempted here so that the next step can turn it into "+"; a "+" in the text
    // itself is already %2B by then.
    std::string out = platform::PercentEncoding::encode(text, " ");
    std::replace(out.begin(), out.end(), ' ', '+');
    return out;
}

// Gives -1 for a character that is no hex digit, which unescape treats as a malformed escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must be there: in "a%4" i is 1 and i + 2 equals the size 3, so the text
            // is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // %41 gives 4 * 16 + 1 = 65, the letter A. Bytes are rebuilt singly, with no check
            // that they form valid UTF-8.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

// Pairs come out in name order, as the map holds them: a = "1 2" and b = "x&y" give
// "a=1+2&b=x%26y". An empty map gives an empty body, which decode would refuse.
std::string UrlVariables::encode(const HttpVariables& variables) {
    std::string body;
    for (const auto& [name, value] : variables) {
        if (!body.empty()) body += '&';
        body += escape(name) + '=' + escape(value);
    }
    return body;
}

std::optional<HttpVariables> UrlVariables::decode(const std::string& text, std::string* error) {
    auto refuse = [error](const std::string& reason) -> std::optional<HttpVariables> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (text.empty()) return refuse("no name=value pair in an empty text");
    HttpVariables variables;
    size_t start = 0;
    // The bound includes the size so that a trailing "&" is seen as an empty pair and refused, as
    // in "a=1&". After the last pair start is size + 1, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('&', start), text.size());
        const std::string pair = text.substr(start, end - start);
        // Only the first "=" separates, so "a=b=c" is the name "a" with the value "b=c".
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) return refuse("a pair without '=': " + pair);
        auto name = unescape(pair.substr(0, equals));
        auto value = unescape(pair.substr(equals + 1));
        if (!name || !value) return refuse("a malformed %-escape in: " + pair);
        if (name->empty()) return refuse("a pair without a name: " + pair);
        variables[*name] = *value;
        start = end + 1;
    }
    return variables;
}
