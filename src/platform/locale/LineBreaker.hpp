#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Where a paragraph may be broken across lines, by the Unicode line breaking rules (ICU's line break
// iterator): after the blanks between words, between two ideographs or kana, but never inside a word
// (a Korean one included: Korean breaks at its blanks), before closing punctuation ("。", "、", ")",
// "!") nor after opening punctuation ("(", "「").
class LineBreaker {
public:
    LineBreaker() = delete;

    // Byte offsets into the UTF-8 text where a new line may start, in order; the text's end is the
    // last one, its start is not listed. Empty for an empty text.
    static std::vector<size_t> breakOpportunities(const std::string& utf8);
    // Where a word too wide for any line is best cut: the break opportunities of the root rules, also
    // between the syllables of a Korean word ("환영합 / 니다", never before its "!"), and after each blank
    // that the rules keep with what follows ("유지하세요 / :").
    static std::vector<size_t> cutOpportunities(const std::string& utf8);
    // Byte offsets where the user-perceived characters (grapheme clusters) of the UTF-8 text end, in
    // order, the text's end last: where a word too long for any line is cut when no opportunity is left.
    static std::vector<size_t> characterEnds(const std::string& utf8);
};

}  // namespace platform
