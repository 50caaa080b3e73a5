// The shipped page content of the ten languages: the application translations hold every page the
// screens show, their placeholders all resolve, and the guideline documents hold the four tips.
#include "framework/toolbox/enum/GendersEnum.hpp"
#include "helpers/CheckUpPagesHelper.hpp"
#include "platform/package/Package.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

namespace screens_tests {
namespace {

// These are the suffixes of the packaged file names, which differ from the system's language names
// (cn_CN, jp_JP, po_PO). Each test builds its paths from them, so an entry must match the file
// name exactly.
const std::string locales[] = {"cn_CN", "de_DE", "en_EN", "es_ES", "fr_FR", "it_IT", "jp_JP", "kr_KR", "po_PO", "ru_RU"};

// Throws on a document that does not parse, so the test fails with the path in its message and the
// empty optional is never dereferenced.
platform::XmlDocument packaged(const std::string& path) {
    auto document = platform::XmlDocument::parse(platform::Package::readFile(path));
    if (!document) throw std::runtime_error(path + " does not parse");
    return std::move(*document);
}

// Every text element of the document's sections, as the screens, the rate dialog and the sharing
// read them; "fbDescriptionText" is left out, as no document holds it and the description is empty.
TEST(TranslationContent, EveryLanguageHasEveryTextTheScreensRead) {
    // Each entry pairs a section with the elements read from it. The check below asks for text
    // that is not empty, so an element that is present but blank fails like a missing one. A new
    // text read by a screen belongs in this table.
    const std::pair<const char*, std::vector<const char*>> read[] = {
        {"applicationUI", {"tabBarHelp", "tabBarCheckup", "tabBarMeasure", "tabBarTimeline", "tabBarSettings", "btnSave",
                           "btnUpdate", "btnQuit", "btnDelete", "btnHelp", "btnRetry", "btnDone", "btnCancel", "btnYes",
                           "btnNo", "deleteConfirmationText", "NoResultDataText", "HRunit", "linkErrorTitle",
                           "linkErrorMessage"}},
        {"rateBox", {"title", "message", "rateLabel", "declineLabel", "laterLabel"}},
        {"socialContent",
         {"restingHRMessage", "excellentHRSocialText", "veryGoodHRSocialText", "goodHRSocialText", "averageHRSocialText",
          "highHRSocialText", "veryHighHRSocialText", "trainingHRMessage", "healthyHeartHRSocialText",
          "fitnessHRSocialText", "aerobicHRSocialText", "anaerobicHRSocialText", "redLineHRSocialText",
          "TembrelSocialText", "socialGooglePlayAppURL", "socialAppstoreAppURL", "fbCationText", "appShareText",
          "emailPopUpTitleError", "emailPopUpMessageError", "twitterPopUpTitleError", "twitterPopUpMessageError",
          "facebookPopUpTitleError", "facebookPopUpMessageError"}},
        {"historyPage",
         {"titleResting", "titleTraining", "excellentHRLabel", "veryGoodHRLabel", "goodHRLabel", "averageHRLabel",
          "highHRLabel", "veryHighHRLabel", "healthyHeartHRLabel", "fitnessHRLabel", "aerobicHRLabel",
          "anaerobicHRLabel", "redLineHRLabel", "adviceNoValues", "adviceDoMeasure", "commentPromptText",
          "dayButtonLabel", "dayGraphLabel", "weekButtonLabel", "weekGraphLabel", "monthButtonLabel", "monthGraphLabel"}},
        {"settingsPage",
         {"title", "dateOfBirthLabel", "dateOfBirthWarring", "genderMaleLabel", "genderFemaleLabel",
          "beepWithPulseLabel", "minMeasureTimeLabel", "measureTime15sInfoLabel", "measureTime30sInfoLabel",
          "HRmaxFromProfileLabel", "HRrestFromDBLabel", "maxHRLabel", "restingHRLabel", "HRunit"}},
        {"checkUpPages", {"title", "unit", "noValueMain", "noValueSecond", "HRChoiceAsk", "HRChoiceResting",
                          "HRChoiceTraining", "shopButtonLabel", "manKeyWord", "womanKeyWord"}},
    };
    for (const auto& locale : locales) {
        const auto document = packaged("languages/Tembrel_" + locale + ".xml");
        const auto root = document.root();
        EXPECT_EQ(root.name(), "tembrel") << locale;
        for (const auto& [section, names] : read)
            for (const char* name : names)
                EXPECT_NE(root.child(section).child(name).text(), "") << locale << " " << section << " " << name;
        // A language without linked buttons has no entry and passes with no check made; which
        // languages offer one is tested further down.
        for (const auto& entry : root.child("applicationLinkedButtons").children("applicationLinkedButton"))
            for (const char* name : {"buttonLabel", "linkURL", "styleName"})
                EXPECT_NE(entry.child(name).text(), "") << locale << " " << name;
    }
}

TEST(TranslationContent, EveryLanguageHasTheCheckUpAndHelpPages) {
    for (const auto& locale : locales) {
        const auto document = packaged("languages/Tembrel_" + locale + ".xml");
        const auto root = document.root();
        // The number of general pages is free as long as there is one. The training pages must be
        // exactly five, because a training value is turned to a page by its zone index, 0 to 4.
        EXPECT_GE(root.child("checkUpPages").children("checkUpPage").size(), 1u) << locale;
        EXPECT_EQ(root.child("trainingCheckUpPages").children("trainingCheckUpPage").size(), 5u) << locale;
        const auto summaries = root.child("restingCheckUpPages").children("summary");
        // These are the keys that restingCategoryKey returns. Pages are counted over every summary
        // with the key, so a key written twice gives 2 and fails just as a missing one gives 0.
        for (const char* key : {"EXCELLENT", "VERYGOOD", "GOOD", "AVERAGE", "POOR", "VERYPOOR"})
            EXPECT_EQ(summaries.withAttribute("key", key).children("page").size(), 1u) << locale << " " << key;
        const auto helpPages = pagedListRecordsOf(root.child("helpPages").children("page"));
        int flagged = 0;
        // The flag adds as 0 or 1, so the sum is the number of help pages that ask for a console
        // page after them.
        for (const auto& page : helpPages) flagged += page->isConsolePageInsertAfter;
        EXPECT_EQ(flagged, 1) << locale;

        // Every placeholder of every category page resolves.
        const auto pages = CheckUpPagesHelper::checkupXMLListPersonalize(
            summaries.children("page"), GendersEnum::FEMALE, 42, {1, 2, 3, 4, 5}, "M", "W");
        // One page for each of the six category keys checked above.
        ASSERT_EQ(pages.size(), 6u) << locale;
        for (const auto& page : pages)
            for (const auto& element : page->elementsList) {
                // The placeholder names all contain "Key" ([genderKey], [ageKey], [valueKey1]), so
                // this search finds any left over, including a misspelled one that keeps the word.
                // It also means that page text itself may not contain "Key" with that capital.
                EXPECT_EQ(element.data.find("Key"), std::string::npos) << locale << ": " << element.data;
                if (element.styleName == "bodyTextArea") {
                    // The age 42 differs from the bounds 1 to 5 passed above, so no single bound
                    // can supply it: a body text that does not name the age fails.
                    EXPECT_NE(element.data.find("42"), std::string::npos) << locale;
                }
            }
    }
}

TEST(TranslationContent, OnlyFrenchAndGermanOfferTheLinkedButtonAndItResolves) {
    for (const auto& locale : locales) {
        const auto document = packaged("languages/Tembrel_" + locale + ".xml");
        const auto root = document.root();
        // Searches at any depth, so a link button counts on whichever kind of page it stands.
        const auto links = root.descendants("element");
        size_t linkElements = 0;
        for (const auto& element : links) {
            if (element.attribute("type") != "linkButton") continue;
            ++linkElements;
            // The element's text is the id of its entry. Exactly one entry must match: none would
            // leave the button without a target, two would make the choice ambiguous.
            const auto entries = root.child("applicationLinkedButtons")
                                     .children("applicationLinkedButton")
                                     .withAttribute("id", element.text());
            // An assertion, not an expectation, since the next line reads the first entry. When it
            // fails the test ends and the remaining languages are not checked.
            ASSERT_EQ(entries.size(), 1u) << locale;
            EXPECT_TRUE(entries.first().child("linkURL").text().starts_with("https://")) << locale;
        }
        // Exactly one link element in the French and German documents, so a second one on another
        // page fails too.
        EXPECT_EQ(linkElements, (locale == "fr_FR" || locale == "de_DE") ? 1u : 0u) << locale;
    }
}

// One unit word per language: the console's heart-rate box, the screens and the category pages that
// name the bounds all write the same.
TEST(TranslationContent, EveryLanguageWritesTheHeartRateUnitOneWay) {
    for (const auto& locale : locales) {
        // Adds the language to every failure in this round, which is why the checks below do not
        // print it themselves.
        SCOPED_TRACE(locale);
        // The console's own document supplies the reference; the three places in the application's
        // document are compared with it.
        const auto console = packaged("languages/VeltrinMobileConsole_" + locale + ".xml");
        const std::string unit =
            console.root().children("graphScreen").children("topHealthParameterBox").attribute("unit");
        // An empty unit must stop the test here: searching a text for an empty string succeeds at
        // position 0, so the last check would pass without any unit being written.
        ASSERT_FALSE(unit.empty());
        const auto document = packaged("languages/Tembrel_" + locale + ".xml");
        const auto root = document.root();
        EXPECT_EQ(root.child("applicationUI").child("HRunit").text(), unit);
        EXPECT_EQ(root.child("settingsPage").child("HRunit").text(), unit);
        EXPECT_EQ(root.child("checkUpPages").child("unit").text(), unit);
        for (const auto& element : root.child("restingCheckUpPages").descendants("element")) {
            // The document is read raw, before personalising, so the placeholders are still in
            // place. The search text stops before the digit and so matches all five bounds; texts
            // that name no bound need no unit.
            if (element.text().find("[valueKey") == std::string::npos) continue;
            EXPECT_NE(element.text().find(unit), std::string::npos) << element.text();
        }
    }
}

TEST(TranslationContent, EveryGuidelineDocumentHasTheFourTips) {
    for (const auto& locale : locales) {
        const auto document = packaged("languages/VeltrinMobileGuidelines_" + locale + ".xml");
        EXPECT_EQ(document.root().name(), "veltrinMobileGuidelines") << locale;
        const auto pages = pagedListRecordsOf(document.root().children("page"));
        // Guards the indexing below, as both expectation arrays have four entries.
        ASSERT_EQ(pages.size(), 4u) << locale;
        // Only the third tip, the one showing the luminosity picture, is optional.
        const bool optional[] = {false, false, true, false};
        const char* images[] = {"position", "", "luminosity", ""};
        for (size_t index = 0; index < pages.size(); ++index) {
            EXPECT_EQ(pages[index]->isOptionnal, optional[index]) << locale << " " << index;
            EXPECT_EQ(pages[index]->elementsList[0].styleName, "mainTitleHelp") << locale;
            // Stays empty for a page without a picture, which is what the empty entries in images
            // expect. If a page had several pictures, the last would be compared.
            std::string image;
            for (const auto& element : pages[index]->elementsList)
                if (element.type == "image") image = element.data;
            EXPECT_EQ(image, images[index]) << locale << " " << index;
        }
    }
}

}  // namespace
}  // namespace screens_tests
