#pragma once

#include <string>
#include <string_view>

namespace platform {

// Percent-encoding of a text for a part of an address: every byte of its UTF-8 outside the
// unreserved characters (letters, digits, "-", ".", "_", "~") and outside `kept` is written %XX,
// with upper-case hexadecimal digits, so that no text can end the part it is put in or start another.
class PercentEncoding {
public:
    PercentEncoding() = delete;

    static std::string encode(std::string_view text, std::string_view kept = "");
};

}  // namespace platform
