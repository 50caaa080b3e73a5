// The shipped translation files: every common file sets the pop-up texts up, every application file
// has the sections the screens read.
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "platform/package/Package.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// These codes are the endings of the file names, as in "languages/MobileApps_de_DE.xml". A new
// language is covered by the loops below only once its code is added here.
const char* const locales[] = {"cn_CN", "de_DE", "en_EN", "es_ES", "fr_FR",
                               "it_IT", "jp_JP", "kr_KR", "po_PO", "ru_RU"};

// Reads and parses one file from the current package root. A parse failure becomes an exception
// carrying the path and the parser's reason, which ends the calling test as failed and says which
// file is broken.
platform::XmlDocument packaged(const std::string& path) {
    std::string reason;
    auto document = platform::XmlDocument::parse(platform::Package::readFile(path), &reason);
    if (!document) throw std::runtime_error(path + ": " + reason);
    return std::move(*document);
}

TEST(CommonTranslationFiles, EachSetsEveryPopUpTextUp) {
    for (const char* locale : locales) {
        // A new recorder for each locale keeps the pop-ups of one file from being counted against
        // the next.
        testing_support::PopUpRecorder popUps;
        const auto document = packaged(std::string("languages/MobileApps_") + locale + ".xml");
        MessagePopUp::setUp(document.root().children("messagePopUp"));
        EXPECT_TRUE(MessagePopUp::isSetUp()) << locale;
        EXPECT_FALSE(MessagePopUp::closeBtnLabel().empty()) << locale;
        // The set-up must pass without raising a pop-up of its own.
        EXPECT_TRUE(popUps.requests().empty()) << locale;
    }
}

TEST(CommonTranslationFiles, TheEnglishFileHoldsTheEnglishTexts) {
    testing_support::PopUpRecorder popUps;
    const auto document = packaged("languages/MobileApps_en_EN.xml");
    MessagePopUp::setUp(document.root().children("messagePopUp"));
    EXPECT_EQ(MessagePopUp::fileLoadingMessage(), "Loading file...please wait :");
    EXPECT_EQ(MessagePopUp::stdDBErrorMessage(),
              "Database error. We apologize for the inconvenience. Please go to our support page in the help section "
              "to report this bug to our technical team.");
}

TEST(ApplicationTranslationFiles, EachHasTheSectionsOfTheScreens) {
    for (const char* locale : locales) {
        const auto document = packaged(std::string("languages/Tembrel_") + locale + ".xml");
        const auto root = document.root();
        EXPECT_EQ(root.name(), "tembrel") << locale;
        // The name of the missing section is added to the message, since one pass checks nine of
        // them for each locale.
        for (const char* section : {"applicationUI", "rateBox", "socialContent", "historyPage", "settingsPage",
                                    "checkUpPages", "restingCheckUpPages", "trainingCheckUpPages", "helpPages"})
            EXPECT_FALSE(root.child(section).isNull()) << locale << " lacks " << section;
        EXPECT_EQ(root.child("applicationUI").child("tabBarMeasure").text().empty(), false) << locale;
        // The linked button with id "nortessa" belongs to the German and French files alone. Those
        // two must have exactly one, and the other eight locales none, so a duplicate fails as
        // well as a stray entry.
        const bool linked = std::string(locale) == "de_DE" || std::string(locale) == "fr_FR";
        EXPECT_EQ(root.child("applicationLinkedButtons")
                      .children("applicationLinkedButton")
                      .withAttribute("id", "nortessa")
                      .size(),
                  linked ? 1u : 0u)
            << locale;
    }
    const auto english = packaged("languages/Tembrel_en_EN.xml");
    EXPECT_EQ(english.root().child("socialContent").child("restingHRMessage").text(), "My resting heart rate is");
    // The shipped text has two zero-width spaces before "of". They are written as escapes because
    // they would be invisible here, and the comparison fails without them.
    EXPECT_EQ(english.root().child("historyPage").child("dayGraphLabel").text(),
              "average values \u200b\u200bof the last 14 days");
}

}  // namespace
