// The help pages of the ten languages name each tab as the tab bar labels it. A help text names a tab
// with the language's word for a tab beside the tab's label ("the History tab", "l'onglet Historique",
// "вкладка «История»", "「履歴」タブ"); a name in quotation marks is a tab's label too.
#include "platform/package/Package.hpp"
#include "platform/xml/TextUtils.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace screens_tests {
namespace {

struct Language {
    std::string locale;
    // The word for a tab as the help texts write it, compared without regard to ASCII case; a stem
    // takes the language's endings after it ("вкладке", "탭에서").
    std::vector<std::string> tabWords;
    bool stem;
    // Whether the tab's label stands before the word ("the Measure tab") or after it ("im Tab Messen").
    bool labelBefore;
    // Whether the language puts spaces between its words, so that a label and the word stand whole.
    bool spaced;
};

const Language languages[] = {
    {"en_EN", {"tab"}, false, true, true},          {"de_DE", {"tab"}, false, false, true},
    {"fr_FR", {"onglet"}, false, false, true},      {"es_ES", {"pestaña"}, false, false, true},
    {"it_IT", {"scheda"}, false, false, true},      {"po_PO", {"separador"}, false, false, true},
    {"ru_RU", {"вкладк", "Вкладк"}, true, false, true}, {"jp_JP", {"タブ"}, false, true, false},
    {"kr_KR", {"탭"}, true, true, true},            {"cn_CN", {"标签"}, false, true, false},
};

// The quotation marks of the ten languages, each opening mark with its closing one.
const std::pair<std::string_view, std::string_view> quotes[] = {
    {"“", "”"}, {"„", "“"}, {"«", "»"}, {"「", "」"}, {"『", "』"}, {"‘", "’"}, {"\"", "\""}};
// What may stand between a tab's word and its label: spaces (the French ones are no-break) and quotes.
const std::string_view betweenWordAndLabel[] = {" ", "\u00A0", "\u202F", "“", "”", "„", "«", "»", "「", "」",
                                                "『", "』", "‘", "’", "\""};

// Whether the text at that byte continues a word: a letter or a digit, of any script, not a space, a
// quotation mark or a punctuation mark.
bool continuesWord(std::string_view text, size_t at) {
    if (at >= text.size()) return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) return std::isalnum(byte) != 0;
    for (const auto mark : betweenWordAndLabel)
        if (text.substr(at, mark.size()) == mark) return false;
    // General punctuation (U+2000 to U+206F) and the CJK marks (U+3000 to U+303F, the full-width forms).
    return !(text.substr(at, 2) == "\xE2\x80" || text.substr(at, 2) == "\xE2\x81" || text.substr(at, 2) == "\xE3\x80" ||
             text.substr(at, 2) == "\xEF\xBC");
}

// The bytes at which the UTF-8 characters before and after the one starting at `at` start.
size_t previousCharacter(std::string_view text, size_t at) {
    do --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}
size_t nextCharacter(std::string_view text, size_t at) {
    do ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

size_t skipForward(std::string_view text, size_t at) {
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const auto mark : betweenWordAndLabel)
            if (text.substr(at, mark.size()) == mark) at += mark.size(), skipped = true;
    }
    return at;
}

size_t skipBackward(std::string_view text, size_t end) {
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const auto mark : betweenWordAndLabel)
            if (end >= mark.size() && text.substr(end - mark.size(), mark.size()) == mark) end -= mark.size(), skipped = true;
    }
    return end;
}

class HelpTexts {
public:
    explicit HelpTexts(const Language& language) : _language(language) {
        const auto document = read("languages/Tembrel_" + language.locale + ".xml");
        const auto ui = document.root().child("applicationUI");
        for (const char* tab : {"tabBarHelp", "tabBarCheckup", "tabBarMeasure", "tabBarTimeline", "tabBarSettings"})
            _labels.push_back(ui.child(tab).text());
        collect(document.root().child("helpPages").children("page"));
        collect(read("languages/VeltrinMobileGuidelines_" + language.locale + ".xml").root().children("page"));
    }

    const std::vector<std::string>& texts() const { return _texts; }

    // The places a text names a tab by the word for a tab: where the word begins and ends.
    struct Mention {
        size_t at, end;
    };
    std::vector<Mention> tabMentions(const std::string& text) const {
        const std::string folded = platform::asciiLowerCase(text);
        std::vector<Mention> mentions;
        for (const auto& word : _language.tabWords) {
            const std::string foldedWord = platform::asciiLowerCase(word);
            for (size_t at = folded.find(foldedWord); at != std::string::npos; at = folded.find(foldedWord, at + 1)) {
                size_t end = at + foldedWord.size();
                if (_language.spaced && at > 0 && continuesWord(text, previousCharacter(text, at))) continue;
                if (_language.stem)
                    while (continuesWord(text, end)) end = nextCharacter(text, end);
                else if (_language.spaced && continuesWord(text, end))
                    continue;  // another word that begins alike ("table")
                mentions.push_back({at, end});
            }
        }
        return mentions;
    }

    // Whether a tab's label stands whole beside the word, on the language's side of it.
    bool labelBeside(std::string_view text, const Mention& mention) const {
        for (const auto& label : _labels) {
            if (_language.labelBefore) {
                const size_t labelEnd = skipBackward(text, mention.at);
                if (labelEnd < label.size() || text.substr(labelEnd - label.size(), label.size()) != label) continue;
                const size_t labelStart = labelEnd - label.size();
                if (!_language.spaced || labelStart == 0 || !continuesWord(text, previousCharacter(text, labelStart)))
                    return true;
            } else {
                const size_t labelStart = skipForward(text, mention.end);
                if (text.substr(labelStart, label.size()) != label) continue;
                if (!_language.spaced || !continuesWord(text, labelStart + label.size())) return true;
            }
        }
        return false;
    }

    // Every phrase in quotation marks: a failure for the first that is not a tab's label.
    ::testing::AssertionResult quotesLabelsOnly(const std::string& text) const {
        for (size_t at = 0; at < text.size(); ++at)
            for (const auto& [open, close] : quotes) {
                if (text.compare(at, open.size(), open) != 0) continue;
                const size_t start = at + open.size(), end = text.find(close, start);
                if (end == std::string::npos) break;
                const std::string_view quoted = trimmedOfSpaces(std::string_view(text).substr(start, end - start));
                if (!isLabel(quoted))
                    return ::testing::AssertionFailure()
                           << _language.locale << ": \"" << quoted << "\" is not a tab's label, in \"" << text << "\"";
                at = end + close.size() - 1;
                break;
            }
        return ::testing::AssertionSuccess();
    }

private:
    static platform::XmlDocument read(const std::string& path) {
        auto document = platform::XmlDocument::parse(platform::Package::readFile(path));
        if (!document) throw std::runtime_error(path + " does not parse");
        return std::move(*document);
    }

    void collect(const platform::XmlList& pages) {
        for (const auto& element : pages.children("elements").children("element"))
            if (element.attribute("type") == "text") _texts.push_back(element.text());
    }

    static std::string_view trimmedOfSpaces(std::string_view text) {
        const size_t start = skipForward(text, 0);
        return text.substr(start, skipBackward(text, text.size()) - start);
    }

    bool isLabel(std::string_view text) const {
        return std::find(_labels.begin(), _labels.end(), text) != _labels.end();
    }

    const Language& _language;
    std::vector<std::string> _labels;
    std::vector<std::string> _texts;
};

TEST(HelpTabNames, EveryTabNamedInAHelpTextIsNamedByItsLabel) {
    for (const auto& language : languages) {
        const HelpTexts help(language);
        ASSERT_FALSE(help.texts().empty()) << language.locale;
        size_t mentions = 0;
        for (const auto& text : help.texts()) {
            for (const auto& mention : help.tabMentions(text)) {
                ++mentions;
                EXPECT_TRUE(help.labelBeside(text, mention))
                    << language.locale << ": no tab's label beside \"" << text.substr(mention.at, mention.end - mention.at)
                    << "\" in \"" << text << "\"";
            }
            EXPECT_TRUE(help.quotesLabelsOnly(text));
        }
        // The pages on measuring, on the check-up and the history, and on the settings name four tabs.
        EXPECT_GE(mentions, 4u) << language.locale;
    }
}

}  // namespace
}  // namespace screens_tests
