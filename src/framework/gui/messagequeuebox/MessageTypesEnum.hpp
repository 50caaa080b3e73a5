#pragma once

#include <cstdint>
#include <string>

// The types of queue box messages; 0 to 2 equal the pop-up message types.
struct MessageTypesEnum {
    static constexpr uint32_t NOTICE = 0;
    static constexpr uint32_t WARNING = 1;
    static constexpr uint32_t ERROR = 2;
    static constexpr uint32_t SUCCESS = 3;
    static constexpr uint32_t NO_RESULT = 4;

    // NO_RESULT reads "FAILURE"; any other value "UNKNOWN MESSAGE TYPE ID!".
    static std::string toString(uint32_t id);
    // The type of a type word of the translation files ("notice" ... "noresult", any case); -1 when unknown.
    static int getIdOfWord(const std::string& word);
};
