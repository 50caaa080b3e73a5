/*
 * Converts between message type numbers and words; the display names and the words of the
 * translation files are two separate sets.
 */
#include "framework/gui/messagequeuebox/MessageTypesEnum.hpp"

#include "platform/xml/TextUtils.hpp"

std::string MessageTypesEnum::toString(uint32_t id) {
    switch (id) {
    case NOTICE: return "NOTICE";
    case WARNING: return "WARNING";
    case ERROR: return "ERROR";
    case SUCCESS: return "SUCCESS";
    case NO_RESULT: return "FAILURE";
    default: return "UNKNOWN MESSAGE TYPE ID!";
    }
}

int MessageTypesEnum::getIdOfWord(const std::string& word) {
    const std::string lower = platform::asciiLowerCase(word);
    // The index is the type id, so the order must follow the constants: "error" at index 2 is
    // ERROR.
    const char* words[] = {"notice", "warning", "error", "success", "noresult"};
    for (int i = 0; i < 5; ++i)
        if (lower == words[i]) return i;
    return -1;
}
