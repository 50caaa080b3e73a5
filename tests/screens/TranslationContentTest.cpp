// The shipped page content of the ten languages: the application translations hold every page the
// screens show, their placeholders all resolve, and the guideline documents hold the four tips.
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "helpers/CheckUpPagesHelper.hpp"
#include "platform/package/Package.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

const std::string locales[] = {"cn_CN", "de_DE", "en_EN", "es_ES", "fr_FR", "it_IT", "jp_JP", "kr_KR", "po_PO", "ru_RU"};

platform::XmlDocument packaged(const std::string& path) {
    auto document = platform::XmlDocument::parse(platform::Package::readFile(path));
    if (!document) throw std::runtime_error(path + " does not parse");
    return std::move(*document);
}

TEST(TranslationContent, EveryLanguageHasTheTextsTheScreensRead) {
    const std::pair<const char*, std::vector<const char*>> read[] = {
        {"rateBox", {"title", "message", "rateLabel", "declineLabel", "laterLabel"}},
        {"historyPage", {"titleResting", "titleTraining", "dayButtonLabel", "weekButtonLabel", "monthButtonLabel",
                         "dayGraphLabel", "weekGraphLabel", "monthGraphLabel", "adviceNoValues", "adviceDoMeasure"}},
        {"checkUpPages", {"title", "unit", "noValueMain", "noValueSecond", "HRChoiceAsk", "HRChoiceResting",
                          "HRChoiceTraining", "manKeyWord", "womanKeyWord"}},
        {"socialContent", {"socialGooglePlayAppURL", "appShareText", "TembrelSocialText"}},
    };
    for (const auto& locale : locales) {
        const auto document = packaged("languages/Tembrel_" + locale + ".xml");
        const auto root = document.root();
        for (const auto& [section, names] : read)
            for (const char* name : names) EXPECT_NE(root.child(section).child(name).text(), "") << locale << " " << name;
    }
}

TEST(TranslationContent, EveryLanguageHasTheCheckUpAndHelpPages) {
    for (const auto& locale : locales) {
        const auto document = packaged("languages/Tembrel_" + locale + ".xml");
        const auto root = document.root();
        EXPECT_GE(root.child("checkUpPages").children("checkUpPage").size(), 1u) << locale;
        EXPECT_EQ(root.child("trainingCheckUpPages").children("trainingCheckUpPage").size(), 5u) << locale;
        const auto summaries = root.child("restingCheckUpPages").children("summary");
        for (const char* key : {"EXCELLENT", "VERYGOOD", "GOOD", "AVERAGE", "POOR", "VERYPOOR"})
            EXPECT_EQ(summaries.withAttribute("key", key).children("page").size(), 1u) << locale << " " << key;
        const auto helpPages = pagedListRecordsOf(root.child("helpPages").children("page"));
        int flagged = 0;
        for (const auto& page : helpPages) flagged += page->isConsolePageInsertAfter;
        EXPECT_EQ(flagged, 1) << locale;

        // Every placeholder of every category page resolves.
        const auto pages = CheckUpPagesHelper::checkupXMLListPersonalize(
            summaries.children("page"), GendersEnum::FEMALE, 42, {1, 2, 3, 4, 5}, "M", "W");
        ASSERT_EQ(pages.size(), 6u) << locale;
        for (const auto& page : pages)
            for (const auto& element : page->elementsList) {
                EXPECT_EQ(element.data.find("Key"), std::string::npos) << locale << ": " << element.data;
                if (element.styleName == "bodyTextArea") {
                    EXPECT_NE(element.data.find("42"), std::string::npos) << locale;
                }
            }
    }
}

TEST(TranslationContent, OnlyFrenchAndGermanOfferTheLinkedButtonAndItResolves) {
    for (const auto& locale : locales) {
        const auto document = packaged("languages/Tembrel_" + locale + ".xml");
        const auto root = document.root();
        const auto links = root.descendants("element");
        size_t linkElements = 0;
        for (const auto& element : links) {
            if (element.attribute("type") != "linkButton") continue;
            ++linkElements;
            const auto entries = root.child("applicationLinkedButtons")
                                     .children("applicationLinkedButton")
                                     .withAttribute("id", element.text());
            ASSERT_EQ(entries.size(), 1u) << locale;
            EXPECT_TRUE(entries.first().child("linkURL").text().starts_with("https://")) << locale;
        }
        EXPECT_EQ(linkElements, (locale == "fr_FR" || locale == "de_DE") ? 1u : 0u) << locale;
    }
}

TEST(TranslationContent, EveryGuidelineDocumentHasTheFourTips) {
    for (const auto& locale : locales) {
        const auto document = packaged("languages/VeltrinMobileGuidelines_" + locale + ".xml");
        EXPECT_EQ(document.root().name(), "veltrinMobileGuidelines") << locale;
        const auto pages = pagedListRecordsOf(document.root().children("page"));
        ASSERT_EQ(pages.size(), 4u) << locale;
        const bool optional[] = {false, false, true, false};
        const char* images[] = {"position", "", "luminosity", ""};
        for (size_t index = 0; index < pages.size(); ++index) {
            EXPECT_EQ(pages[index]->isOptionnal, optional[index]) << locale << " " << index;
            EXPECT_EQ(pages[index]->elementsList[0].styleName, "mainTitleHelp") << locale;
            std::string image;
            for (const auto& element : pages[index]->elementsList)
                if (element.type == "image") image = element.data;
            EXPECT_EQ(image, images[index]) << locale << " " << index;
        }
    }
}

}  // namespace
}  // namespace screens_tests
