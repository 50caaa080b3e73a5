#pragma once

#include "platform/xml/TextUtils.hpp"

#include <array>
#include <string>
#include <string_view>

// The names of an enumeration's codes, for the enumerations whose toString gives a fixed text for an
// unknown code and whose getId gives -1 for an unknown name.
enum class NameMatch { Exact, IgnoringCase };

struct EnumEntry {
    int code;
    std::string_view name;
};

template <size_t N>
class EnumTable {
public:
    constexpr EnumTable(std::array<EnumEntry, N> entries, std::string_view unknownName)
        : _entries(entries), _unknownName(unknownName) {}

    std::string nameOf(int code) const {
        for (const auto& entry : _entries)
            if (entry.code == code) return std::string(entry.name);
        return std::string(_unknownName);
    }

    int codeOf(std::string_view name, NameMatch match) const {
        for (const auto& entry : _entries)
            if (match == NameMatch::Exact ? entry.name == name : sameIgnoringCase(entry.name, name)) return entry.code;
        return -1;
    }

private:
    static bool sameIgnoringCase(std::string_view a, std::string_view b) {
        return platform::asciiLowerCase(a) == platform::asciiLowerCase(b);
    }

    std::array<EnumEntry, N> _entries;
    std::string_view _unknownName;
};
