#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Where a paragraph may be broken across lines, by the Unicode line breaking rules (ICU's line break
// iterator): after the blanks between words, between two ideographs or kana, but never inside a word,
// before closing punctuation ("。", "、", ")", "!") nor after opening punctuation ("(", "「").
class LineBreaker {
public:
    LineBreaker() = delete;

    // Byte offsets into the UTF-8 text where a new line may start, in order; the text's end is the
    // last one, its start is not listed. Empty for an empty text.
    static std::vector<size_t> breakOpportunities(const std::string& utf8);
    // Byte offsets where the user-perceived characters (grapheme clusters) of the UTF-8 text end, in
    // order, the text's end last: where a word too long for any line may be cut.
    static std::vector<size_t> characterEnds(const std::string& utf8);
};

}  // namespace platform
