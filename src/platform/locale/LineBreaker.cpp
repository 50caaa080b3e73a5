#include "platform/locale/LineBreaker.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <memory>

#include "platform/package/PlatformError.hpp"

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

}  // namespace

std::vector<size_t> LineBreaker::breakOpportunities(const std::string& utf8) {
    thread_local const Iterator lines = made(true);
    return boundaries(*lines, utf8);
}

std::vector<size_t> LineBreaker::characterEnds(const std::string& utf8) {
    thread_local const Iterator characters = made(false);
    return boundaries(*characters, utf8);
}

}  // namespace platform
