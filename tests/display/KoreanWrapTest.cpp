// Korean puts blanks between its words: its lines break at the blanks, never between the syllables of a
// word, unless the word alone is wider than the box.
#include "platform/display/TextField.hpp"
#include "platform/package/Package.hpp"
#include "platform/render/TextMeasurer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

using namespace platform;

namespace {

// With no font engine installed, every character is 0.6 em wide: 6 pixels at size 10.
std::vector<std::string> linesOf(const std::string& text, double available) {
    TextField field;
    TextFormat format;
    format.size = 10;
    field.setDefaultTextFormat(format);
    field.setWordWrap(true);
    field.setWidth(4 + available);
    field.setText(text);
    std::vector<std::string> lines;
    for (const auto& line : field.lines()) lines.push_back(line.text);
    return lines;
}

// The code point that starts at a byte of UTF-8 text.
char32_t decodedAt(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(i < text.size() ? text[i] : 0); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return lead;
    if (lead < 0xE0) return (lead & 0x1F) << 6 | (byte(at + 1) & 0x3F);
    if (lead < 0xF0) return (lead & 0x0F) << 12 | (byte(at + 1) & 0x3F) << 6 | (byte(at + 2) & 0x3F);
    return (lead & 0x07) << 18 | (byte(at + 1) & 0x3F) << 12 | (byte(at + 2) & 0x3F) << 6 | (byte(at + 3) & 0x3F);
}

char32_t codePointBefore(const std::string& text, size_t at) {
    size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    return decodedAt(text, start);
}

bool isSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
bool isLetterOrDigit(char32_t c) { return isSyllable(c) || (c < 0x80 && std::isalnum(static_cast<int>(c))); }

// The texts of the screens and the console in Korean, as the language files hold them.
std::vector<std::string> koreanTexts() {
    std::vector<std::string> texts;
    const std::regex element(">([^<>]+)<");
    for (const char* file : {"languages/Tembrel_kr_KR.xml", "languages/VeltrinMobileConsole_kr_KR.xml",
                             "languages/MobileApps_kr_KR.xml", "languages/VeltrinMobileGuidelines_kr_KR.xml"}) {
        const std::string xml = Package::readFile(file);
        for (auto match = std::sregex_iterator(xml.begin(), xml.end(), element); match != std::sregex_iterator();
             ++match)
            if (std::regex_search(match->str(1), std::regex("[\xEA-\xED]"))) texts.push_back(match->str(1));
    }
    return texts;
}

}  // namespace

TEST(KoreanWrap, BreaksAtTheBlanksBetweenWords) {
    struct Case {
        std::string text;
        int charactersPerLine;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"측정이 끝났습니다!", 7, {"측정이", "끝났습니다!"}},
        {"Tembrel에 오신 것을 환영합니다", 10, {"Tembrel에", "오신 것을", "환영합니다"}},
        {"3분 동안 측정합니다", 6, {"3분 동안", "측정합니다"}},
        // A word wider than the box is still cut between its syllables, never before its closing mark.
        {"환영합니다", 3, {"환영합", "니다"}},
        {"감지되었습니다!", 7, {"감지되었습니", "다!"}},
        // A blank the rules keep with the mark after it is still a better place than inside the word.
        {"유지하세요 :", 6, {"유지하세요", ":"}},
        // Japanese, which has no blanks, still breaks between its characters.
        {"あいうえおかきくけこ", 5, {"あいうえお", "かきくけこ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(linesOf(c.text, 6 * c.charactersPerLine), c.lines);
    }
}

TEST(KoreanWrap, NoTextOfTheLanguageFilesBreaksInsideAWord) {
    const auto texts = koreanTexts();
    ASSERT_GT(texts.size(), 50u);
    for (const std::string& text : texts) {
        for (const int charactersPerLine : {6, 10, 16, 26}) {
            const double available = 6 * charactersPerLine;
            size_t at = 0;
            const auto lines = linesOf(text, available);
            for (size_t index = 0; index + 1 < lines.size(); ++index) {
                at = text.find(lines[index], at) + lines[index].size();
                if (at == 0 || at >= text.size()) continue;
                if (!isLetterOrDigit(codePointBefore(text, at)) || !isLetterOrDigit(decodedAt(text, at))) continue;
                if (!isSyllable(codePointBefore(text, at)) && !isSyllable(decodedAt(text, at))) continue;
                // Inside a word: only where the word alone is wider than the box.
                const size_t blankBefore = text.find_last_of(" \n", at);
                const size_t wordStart = blankBefore == std::string::npos ? 0 : blankBefore + 1;
                const size_t wordEnd = std::min(text.find_first_of(" \n", at), text.size());
                EXPECT_GT(TextMeasurer::current().advance(text.substr(wordStart, wordEnd - wordStart), {.size = 10}),
                          available)
                    << "\"" << text << "\" is cut after \"" << lines[index] << "\" at " << charactersPerLine
                    << " characters a line";
            }
        }
    }
}
