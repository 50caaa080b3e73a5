/*
 * Turns bytes into spaced hexadecimal text and back, so that tests can state encodings as text and
 * compare them.
 */
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Bytes written as spaced hexadecimal pairs ("0A 13 03"), to compare encodings readably.
inline std::string hexOf(std::string_view bytes) {
    std::string text;
    // Unsigned, because where char is signed the byte FF would widen to a negative int and print
    // as FFFFFFFF.
    for (unsigned char byte : bytes) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        if (!text.empty()) text += ' ';
        text += pair;
    }
    return text;
}

inline std::string bytesOf(std::string_view hex) {
    std::string bytes;
    for (std::size_t index = 0; index + 1 < hex.size(); ++index) {
        if (hex[index] == ' ') continue;
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(index, 2)), nullptr, 16));
        ++index;
    }
    return bytes;
}
