#include "platform/locale/LineBreaker.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

#include "platform/files/PlatformError.hpp"

namespace platform {

namespace {

using Iterator = std::unique_ptr<icu::BreakIterator>;

// Building an iterator loads its rules: one of each kind per thread, reused for every text.
Iterator made(bool lines) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale& root = icu::Locale::getRoot();
    Iterator iterator(lines ? icu::BreakIterator::createLineInstance(root, status)
                            : icu::BreakIterator::createCharacterInstance(root, status));
    if (U_FAILURE(status) || !iterator) throw PlatformError(std::string("No break iterator: ") + u_errorName(status));
    return iterator;
}

// The boundaries after the start, as byte offsets: ICU's native indexes of a UTF-8 text are its bytes.
std::vector<size_t> boundaries(icu::BreakIterator& iterator, const std::string& utf8) {
    std::vector<size_t> found;
    if (utf8.empty()) return found;
    UErrorCode status = U_ZERO_ERROR;
    UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    iterator.setText(text, status);
    if (U_SUCCESS(status)) {
        iterator.first();
        for (int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next())
            found.push_back(static_cast<size_t>(at));
    }
    // The iterator keeps its own shallow copy of the text: point it at nothing before the text goes.
    UErrorCode ignored = U_ZERO_ERROR;
    UText* empty = utext_openUTF8(nullptr, "", 0, &ignored);
    iterator.setText(empty, ignored);
    utext_close(empty);
    utext_close(text);
    if (U_FAILURE(status)) throw PlatformError(std::string("Cannot break a text: ") + u_errorName(status));
    if (found.empty() || found.back() != utf8.size()) found.push_back(utf8.size());
    return found;
}

bool isHangul(UChar32 c) {
    switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT: return true;
    default: return false;
    }
}

// What a Korean word is made of: Hangul, and the letters, digits and ideographs written with it
// ("Tembrel에", "3분").
bool isWordCharacter(UChar32 c) {
    if (isHangul(c)) return true;
    switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
    case U_LB_ALPHABETIC:
    case U_LB_AMBIGUOUS:
    case U_LB_NUMERIC:
    case U_LB_IDEOGRAPHIC: return true;
    default: return false;
    }
}

// Korean puts blanks between its words and is broken there only, like the other languages that do
// (CSS's keep-all); the root rules, made for scripts without blanks, allow a break between any two
// syllables ("환영합니 / 다").
bool insideKoreanWord(const std::string& utf8, size_t at) {
    if (at == 0 || at >= utf8.size()) return false;
    const auto* text = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t before = static_cast<int32_t>(at), after = static_cast<int32_t>(at);
    UChar32 previous, next;
    U8_PREV(text, 0, before, previous);
    U8_NEXT(text, after, length, next);
    return (isHangul(previous) && isWordCharacter(next)) || (isHangul(next) && isWordCharacter(previous));
}

// The opportunities of the root rules.
std::vector<size_t> lineBoundaries(const std::string& utf8) {
    thread_local const Iterator lines = made(true);
    return boundaries(*lines, utf8);
}

}  // namespace

std::vector<size_t> LineBreaker::breakOpportunities(const std::string& utf8) {
    std::vector<size_t> found = lineBoundaries(utf8);
    std::erase_if(found, [&utf8](size_t at) { return insideKoreanWord(utf8, at); });
    return found;
}

std::vector<size_t> LineBreaker::cutOpportunities(const std::string& utf8) {
    std::vector<size_t> found = lineBoundaries(utf8);
    for (size_t at = 1; at < utf8.size(); ++at)
        if ((utf8[at - 1] == ' ' || utf8[at - 1] == '\t') && utf8[at] != ' ' && utf8[at] != '\t') found.push_back(at);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<size_t> LineBreaker::characterEnds(const std::string& utf8) {
    thread_local const Iterator characters = made(false);
    return boundaries(*characters, utf8);
}

}  // namespace platform
