// The application configuration set-up, run on copies of the shipped package files.
#include "SetUpHarness.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppConfigError.hpp"
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppDeviceTypeEnum.hpp"
#include "framework/appconfig/AppDomainTypeEnum.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"
#include "framework/errormanager/ErrorManager.hpp"
#include "framework/gui/messagepopup/IMessagePopUpView.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/toolbox/communication/skinloader/SkinLoader.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/trace/Trace.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace config_tests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Set-up is given the name without its extension and adds ".xml" itself, so this is the name seen
// among the files read.
const std::string configFile = "Tembrel_config.xml";

// An error class of the tests' own, to see how errors that do not come from the set-up are shown.
TEMBREL_ERROR_CLASS(SampleError, "com.quarlix.sample");

// Only starts the chain of loads, which ends later, while the harness settles. The version has to
// equal the versionNumber in the shipped configuration file, or the chain ends with a version
// error.
void startSetUp(SetUpHarness& harness) {
    AppConfig::setUp(&harness.runtime.stage(), "Tembrel_config", "v1.4.1", true);
}

// The technical text an AppConfigError of this id and detail shows before set-up.
std::string appConfigText(int id, const std::string& detail) {
    // For id 1 and detail "x" this ends in "Invalid parameter (error_id = 1): x". The label comes
    // from ErrorManager, so the expected texts follow a change of label.
    return "com.quarlix.framework.appconfig::AppConfigError: " + ErrorManager::labelOf(id) +
           " (error_id = " + std::to_string(id) + "): " + detail;
}

TEST(AppConfigSetUp, ShippedFileOnAFrenchPhoneReadsThreeFilesAndCompletesOnce) {
    SetUpHarness harness("fr");
    startSetUp(harness);
    // The domain type is determined inside setUp itself, so it can be read while files are still
    // loading and isSetUp() is false.
    EXPECT_EQ(AppConfig::applicationDomainType(), AppDomainTypeEnum::LOCAL);
    EXPECT_FALSE(AppConfig::isSetUp());
    harness.settle();

    // The order is part of the check: the configuration names the translation files, so it comes
    // first, then the common translations, then those of the application. Each address is folder,
    // name, locale and ".xml", with the locale taken from the system language.
    EXPECT_THAT(harness.filesRead(),
                ElementsAre(configFile, "languages/MobileApps_fr_FR.xml", "languages/Tembrel_fr_FR.xml"));
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted"));
    EXPECT_TRUE(harness.errorsShown().empty());
    EXPECT_TRUE(AppConfig::isSetUp());
    EXPECT_EQ(AppConfig::applicationLocale(), AppLocaleEnum::fr_FR);
    EXPECT_EQ(AppConfig::applicationContext(), AppContextEnum::MOBILE);
    EXPECT_EQ(AppConfig::applicationDeviceType(), AppDeviceTypeEnum::SMALL_SCREEN);
    EXPECT_EQ(AppConfig::applicationPlateformOS(), AppPlateformOSEnum::LINUX);
    EXPECT_EQ(AppConfig::applicationVersion(), "v1.4.1");
    EXPECT_EQ(AppConfig::applicationConfigFileName(), "Tembrel_config");
    EXPECT_EQ(AppConfig::appConfigXml().name(), "appConfig");
    EXPECT_EQ(AppConfig::appTranslationsXml().attribute("id"), "Tembrel_fr_FR");
    // The shipped configuration names no skin settings, so the optional stays empty, unlike the
    // translations, which are there once set-up is complete.
    EXPECT_FALSE(AppConfig::appGuiSkinSettingsXml());
    // These two texts come from the common translations, so they show that the pop-up was given
    // its French wording before completion.
    EXPECT_EQ(MessagePopUp::errorMessageTitle(), "Erreur !");
    EXPECT_EQ(MessagePopUp::closeBtnLabel(), "Fermer");
    EXPECT_THAT(AppConfig::toString(), HasSubstr("applicationLocale: fr_FR\n"));
}

// Goes through two states: nothing started, then loading, since the harness is never settled here.
// The environment and the stage answer in both, with PRODUCTION and null as their first values,
// while the other getters tried here throw instead of giving a half-loaded value.
TEST(AppConfigSetUp, GettersRefuseUntilTheChainHasEnded) {
    SetUpHarness harness;
    EXPECT_EQ(AppConfig::applicationEnv(), AppEnvEnum::PRODUCTION);
    EXPECT_EQ(AppConfig::stageObject(), nullptr);
    try {
        AppConfig::applicationDomainType();
        FAIL() << "the domain type was given before setUp";
    } catch (const AppConfigError& error) {
        EXPECT_THAT(error.message(), HasSubstr("Application domain type has not yet been determined by AppConfig"));
    }
    startSetUp(harness);
    try {
        AppConfig::applicationVersion();
        FAIL() << "the version was given while loading";
    } catch (const AppConfigError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::COMMAND_NOT_AUTHORIZED);
        EXPECT_THAT(error.message(), HasSubstr("AppConfig must be setup first using SensorAppConfig.setUp()"));
    }
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not stand in one list.
    for (auto getter : {+[] { AppConfig::appTranslationsXml(); }, +[] { AppConfig::applicationLocale(); },
                        +[] { AppConfig::toString(); }}) {
        try {
            getter();
            FAIL() << "a getter answered while loading";
        } catch (const AppConfigError& error) {
            EXPECT_THAT(error.message(), HasSubstr("AppConfig must be setup first using AppConfig.setUp()"));
        }
    }
    EXPECT_EQ(AppConfig::stageObject(), &harness.runtime.stage());
}

TEST(AppConfigSetUp, ASecondSetUpIsRefusedWhileLoadingAndAfterCompletion) {
    SetUpHarness harness;
    startSetUp(harness);
    // The refused call must leave the running chain alone: after settling there is still exactly
    // one completion event.
    EXPECT_THROW(startSetUp(harness), AppConfigError);
    harness.settle();
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted"));
    try {
        startSetUp(harness);
        FAIL() << "a second set-up was accepted";
    } catch (const AppConfigError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::COMMAND_NOT_AUTHORIZED);
        EXPECT_THAT(error.message(), HasSubstr("AppConfig can only be setup once"));
    }
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted"));
}

// Four refused calls share one harness. Each must leave the set-up unstarted, otherwise the next
// would fail with "can only be setup once" instead of its own message.
TEST(AppConfigSetUp, ArgumentsAreCheckedBeforeAnythingIsRead) {
    SetUpHarness harness;
    try {
        AppConfig::setUp(nullptr, "Tembrel_config", "v1.4.1");
        FAIL() << "a set-up without a stage was accepted";
    } catch (const ErrorManager&) {
        FAIL() << "a missing stage must not ask for a pop-up";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Stage object cannot be null.");
    }
    EXPECT_THROW(AppConfig::setUp(&harness.runtime.stage(), "", "v1.4.1"), AppConfigError);
    EXPECT_THROW(AppConfig::setUp(&harness.runtime.stage(), "Tembrel_config", ""), AppConfigError);
    platform::SystemInformation::setOverrides({.runtimeVersion = "BEOS 5", .systemLanguage = "en"});
    EXPECT_THROW(startSetUp(harness), AppConfigError);
    // Three texts for four refusals: the missing stage shows none. An empty argument is reported
    // with id 0 and an unsupported system with id 1.
    EXPECT_THAT(harness.errorsShown(),
                ElementsAre(appConfigText(0, "Application configuration file name cannot be empty."),
                            appConfigText(0, "Application version cannot be empty."),
                            appConfigText(1, "OS name not supported : BEOS 5")));
    EXPECT_TRUE(harness.filesRead().empty());
}

// Only the letters at the start decide; the numbers after them vary freely. Each case has a
// harness of its own because a set-up is accepted only once.
TEST(AppConfigSetUp, TheOperatingSystemComesFromTheRuntimeVersionPrefix) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"WIN 10,0", AppPlateformOSEnum::WINDOWS}, {"MAC 10,2", AppPlateformOSEnum::MAC},
        {"LNX 6.1.0", AppPlateformOSEnum::LINUX},  {"AND 11,1", AppPlateformOSEnum::ANDROID},
        {"IOS 11,1", AppPlateformOSEnum::IOS},     {"QNX 6,5", AppPlateformOSEnum::QNX},
    };
    for (const auto& [version, os] : cases) {
        SetUpHarness harness;
        platform::SystemInformation::setOverrides({.runtimeVersion = version, .systemLanguage = "en"});
        startSetUp(harness);
        harness.settle();
        EXPECT_EQ(AppConfig::applicationPlateformOS(), os) << version;
    }
}

// Uses no harness and no overrides, so it asks the real machine and passes only on Linux, with the
// program loaded from a local file.
TEST(AppConfigSetUp, TheMachineReportsItsOwnOperatingSystemAndALocalPackage) {
    EXPECT_TRUE(platform::SystemInformation::runtimeVersion().starts_with("LNX "));
    EXPECT_TRUE(platform::SystemInformation::loadUrl().starts_with("file://"));
}

TEST(AppConfigSetUp, PageParametersExistOnlyForAProgramLoadedFromAWebServer) {
    SetUpHarness harness;
    EXPECT_THROW(AppConfig::getPageParameterValue("locale"), AppConfigError);
    startSetUp(harness);
    try {
        // A default value is given here, yet the call still throws: the default does not stand in
        // for a page parameter outside a web server.
        AppConfig::getPageParameterValue("locale", "fr_FR");
        FAIL() << "a page parameter in the local domain";
    } catch (const AppConfigError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::COMMAND_NOT_AUTHORIZED);
    }
}

// One change to the shipped configuration and the single error it must cause. The text in "from"
// is copied from that file, so a rewording there has to be followed here.
struct Mutation {
    const char* name;
    const char* from;
    const char* to;
    int errorId;
    const char* detail;
};

TEST(AppConfigSetUp, EachFaultOfTheConfigurationFileEndsTheChainWithItsError) {
    // Each row changes one spot and leaves the rest valid, so the chain reaches the check in
    // question. Missing, unknown or empty items carry id 0, values that are not allowed id 1, and
    // version mismatches id 6. Element names depend on case, so <Context> counts as no context at
    // all.
    const Mutation mutations[] = {
        {"no supported language", "<supportedLanguages>en de es fr it ja ko pt ru zh</supportedLanguages>",
         "<supportedLanguages></supportedLanguages>", 1, "Application must support at least one language"},
        {"another file name", "<filename>Tembrel_config</filename>", "<filename>Other_config</filename>", 1,
         "Application filename in configuration file does not match Configuration filename parameter given in "
         "AppConfig constructor!"},
        {"another application version", "<versionNumber>v1.4.1</versionNumber>",
         "<versionNumber>v1.4.2</versionNumber>", 6,
         "The application version in configuration file does not match the current application version!"},
        {"another framework version", "<frameworkVersionNumber>v1.6</frameworkVersionNumber>",
         "<frameworkVersionNumber>v1.5</frameworkVersionNumber>", 6,
         "The framework version in configuration file does not match the current framework version!"},
        {"context spelled with a capital", "<context>MOBILE</context>", "<Context>MOBILE</Context>", 0,
         "Undefined 'context' item in application configuration file"},
        {"unknown device type", "<deviceType>SMALL_SCREEN</deviceType>", "<deviceType>TINY</deviceType>", 0,
         "Undefined 'deviceType' item in application configuration file"},
        {"common skin on a phone", "<resources>", "<resources><commonGuiSkin filename=\"a\" filepath=\"a.swf\"/>", 1,
         "Common gui skin module files cannot be loaded in the MOBILE context"},
        {"application skin on a phone", "<resources>", "<resources><guiSkin filename=\"a\" filepath=\"a.swf\"/>", 1,
         "Application gui skin module files cannot be loaded in the MOBILE context"},
        {"no common translations name", "<commonGuiTranslations filename=\"MobileApps\"",
         "<commonGuiTranslations filename=\"\"", 0, "Common gui translations file name cannot be empty."},
        {"no common translations folder", "filename=\"MobileApps\" filedir=\"languages/\"",
         "filename=\"MobileApps\" filedir=\"\"", 0, "Common gui translations file dir cannot be empty."},
        {"no application translations name", "<guiTranslations filename=\"Tembrel\"", "<guiTranslations filename=\"\"",
         0, "Application translations file name cannot be empty."},
    };
    for (const auto& mutation : mutations) {
        SetUpHarness harness;
        harness.package.edit(configFile, mutation.from, mutation.to);
        startSetUp(harness);
        harness.settle();
        // Exactly one error may appear: the chain stops at the first fault, sends no completion
        // event and leaves isSetUp() false.
        EXPECT_THAT(harness.errorsShown(), ElementsAre(appConfigText(mutation.errorId, mutation.detail)))
            << mutation.name;
        EXPECT_TRUE(harness.stageEvents().empty()) << mutation.name;
        EXPECT_FALSE(AppConfig::isSetUp()) << mutation.name;
    }
}

TEST(AppConfigSetUp, MalformedXmlEndsTheChainWithAPopUp) {
    // One fault for each file of the chain: crossed tags, unclosed tags, and an empty file, which
    // counts as malformed too because XML requires a root element.
    const std::vector<std::pair<std::string, std::string>> files = {
        {configFile, "<appConfig><mainConfig></appConfig>"},
        {"languages/MobileApps_en_EN.xml", "<healthServices><messagePopUp>"},
        {"languages/Tembrel_en_EN.xml", ""},
    };
    for (const auto& [file, content] : files) {
        SetUpHarness harness;
        harness.package.write(file, content);
        startSetUp(harness);
        harness.settle();
        ASSERT_EQ(harness.errorsShown().size(), 1u) << file;
        // Only the address and the fixed wording are compared. What follows the colon is the
        // parser's own detail and is left open.
        EXPECT_THAT(harness.errorsShown()[0], HasSubstr(file + " is not well-formed XML: ")) << file;
        EXPECT_TRUE(harness.stageEvents().empty()) << file;
    }
}

// The addresses are built from the configuration file: a line break of its own stands escaped in the
// trace and in the error, so that it cannot start a line that looks like another.
TEST(AppConfigSetUp, AnAddressFromTheConfigurationStandsEscapedInTheTraceAndTheError) {
    SetUpHarness harness;
    // The character reference is needed: an XML parser turns &#10; in an attribute into a real
    // line break, whereas a break typed directly would be normalised to a space.
    harness.package.edit(configFile, "<guiTranslations filename=\"Tembrel\" filedir=\"languages/\"/>",
                         "<guiTranslations filename=\"Tembrel\" filedir=\"lang&#10;uages/\"/>");
    // The file lies under the address with the real line break, and its content is malformed. An
    // error about its XML, not about a missing file, therefore proves that loading uses the raw
    // address and only the texts are escaped.
    harness.package.write("lang\nuages/Tembrel_en_EN.xml", "<unclosed>");
    std::vector<std::string> traced;
    platform::Trace::setSink([&traced](const std::string& line) { traced.push_back(line); });
    startSetUp(harness);
    harness.settle();
    // The sink refers to a local vector, so it has to be removed before the test ends, or a later
    // trace line would write to a destroyed object.
    platform::Trace::setSink(nullptr);
    // The doubled backslash makes this the four visible characters \x0a, not a line break.
    EXPECT_THAT(traced, Contains("AppConfig: loading lang\\x0auages/Tembrel_en_EN.xml"));
    ASSERT_EQ(harness.errorsShown().size(), 1u);
    EXPECT_THAT(harness.errorsShown()[0], HasSubstr("lang\\x0auages/Tembrel_en_EN.xml is not well-formed XML"));
    EXPECT_THAT(traced, Not(Contains(HasSubstr("lang\nuages"))));
}

TEST(AppConfigSetUp, AMissingTranslationFileShowsTheLoadersIoError) {
    SetUpHarness harness;
    harness.package.remove("languages/Tembrel_en_EN.xml");
    startSetUp(harness);
    harness.settle();
    ASSERT_EQ(harness.errorsShown().size(), 1u);
    // The loader's own error is shown under its own class name and not wrapped in an
    // AppConfigError. The text after the last colon is left open.
    EXPECT_THAT(harness.errorsShown()[0],
                HasSubstr("com.quarlix.framework.toolbox.communication.fileloader::FileLoaderError: IO error "
                          "(error_id = 3): File loading I/O communication error: "));
    EXPECT_TRUE(harness.stageEvents().empty());
}

TEST(AppConfigSetUp, ACommonTranslationFileWithoutARequiredTextEndsTheChainWithAPopUp) {
    SetUpHarness harness;
    harness.package.edit("languages/MobileApps_en_EN.xml", "<noticeMessageTitle>Information</noticeMessageTitle>", "");
    startSetUp(harness);
    harness.settle();
    // Here the inner error is wrapped: the whole text of the MessagePopUpError becomes the detail
    // of one AppConfigError. Only the outer one is shown, so the user sees a single pop-up.
    EXPECT_THAT(harness.errorsShown(),
                ElementsAre(appConfigText(1, "Common gui translations error. "
                                             "com.quarlix.framework.gui.messagepopup::MessagePopUpError: Invalid "
                                             "parameter (error_id = 1): Missing message text in "
                                             "messagePopUpTranslationsXML")));
    EXPECT_TRUE(harness.stageEvents().empty());
}

// In development the <locale> element wins over the system language: the phone is French, yet
// en_EN results. In production the same shipped file gives fr_FR. The environment is set first
// because the chain uses it while running.
TEST(AppConfigSetUp, TheDevelopmentEnvironmentTakesTheLocaleElement) {
    {
        SetUpHarness harness("fr");
        AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
        startSetUp(harness);
        harness.settle();
        EXPECT_EQ(AppConfig::applicationLocale(), AppLocaleEnum::en_EN);
    }
    {
        SetUpHarness harness("fr");
        AppConfig::SetApplicationEnv(AppEnvEnum::DEVELOPMENT);
        // Locale names depend on case, so EN_EN is no known locale and ends the chain instead of
        // falling back to the system language.
        harness.package.edit(configFile, "<locale>en_EN</locale>", "<locale>EN_EN</locale>");
        startSetUp(harness);
        harness.settle();
        EXPECT_THAT(harness.errorsShown(),
                    ElementsAre(appConfigText(0, "Undefined 'locale' item in application configuration file")));
    }
}

TEST(AppConfigSetUp, CommonSkinSettingsDecideOnAPhoneWhetherTheCommonTranslationsAreRead) {
    {
        SetUpHarness harness("de");
        // The element is there but its path is empty. That skips the common translations, so the
        // pop-up is not set up and keeps its built-in English title. With no such element at all,
        // as in the shipped file, they are read.
        harness.package.edit(configFile, "<resources>", "<resources><commonGuiSkinSettings filepath=\"\"/>");
        startSetUp(harness);
        harness.settle();
        EXPECT_THAT(harness.filesRead(), ElementsAre(configFile, "languages/Tembrel_de_DE.xml"));
        EXPECT_EQ(MessagePopUp::errorMessageTitle(), "Error !");
        EXPECT_FALSE(MessagePopUp::isSetUp());
    }
    {
        SetUpHarness harness("de");
        // Naming a path brings the common translations back, but the settings file itself is not
        // read on a phone: skin.xml does not appear among the files, and no such file was written
        // for this test.
        harness.package.edit(configFile, "<resources>", "<resources><commonGuiSkinSettings filepath=\"skin.xml\"/>");
        startSetUp(harness);
        harness.settle();
        EXPECT_THAT(harness.filesRead(),
                    ElementsAre(configFile, "languages/MobileApps_de_DE.xml", "languages/Tembrel_de_DE.xml"));
        EXPECT_EQ(MessagePopUp::errorMessageTitle(), "Fehler !");
    }
}

TEST(AppConfigSetUp, ApplicationSkinSettingsAreReadWhenNamed) {
    SetUpHarness harness;
    harness.package.edit(configFile, "<resources>", "<resources><guiSkinSettings filepath=\"skins/app.xml\"/>");
    harness.package.write("skins/app.xml", "<skinSettings><button color=\"0x33B5E5\"/></skinSettings>");
    startSetUp(harness);
    harness.settle();
    // The application's skin settings come at the end of the chain, after the translations.
    EXPECT_THAT(harness.filesRead().back(), "skins/app.xml");
    ASSERT_TRUE(AppConfig::appGuiSkinSettingsXml());
    EXPECT_EQ(AppConfig::appGuiSkinSettingsXml()->child("button").attribute("color"), "0x33B5E5");
}

TEST(AppConfigSetUp, OutsideThePhoneWithoutSkinsTheCommonTranslationsAreSkipped) {
    SetUpHarness harness;
    // The lower-case value is deliberate: context values are found in any case, although the
    // element's name is not.
    harness.package.edit(configFile, "<context>MOBILE</context>", "<context>desktop_runtime</context>");
    startSetUp(harness);
    harness.settle();
    // This configuration names no common skin, so outside the phone there is nothing for the
    // common translations to serve and the chain reads two files instead of three.
    EXPECT_THAT(harness.filesRead(), ElementsAre(configFile, "languages/Tembrel_en_EN.xml"));
    EXPECT_EQ(AppConfig::applicationContext(), AppContextEnum::DESKTOP_RUNTIME);
}

// Creating the error is enough to show it; nothing is thrown. Before set-up the technical text
// appears, since no translations are loaded yet. Once set up in production the translated standard
// text replaces it, and switching to testing brings the technical text back at once.
TEST(AppConfigSetUp, ErrorsShowTheStandardTextsOnceSetUpInProduction) {
    SetUpHarness harness("fr");
    SampleError(ErrorManager::IO_ERROR, "before");
    startSetUp(harness);
    harness.settle();
    SampleError(ErrorManager::IO_ERROR, "after");
    AppConfig::SetApplicationEnv(AppEnvEnum::TESTING);
    SampleError(ErrorManager::IO_ERROR, "in testing");
    const auto shown = harness.errorsShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_THAT(shown[0], HasSubstr("before"));
    EXPECT_EQ(shown[1], MessagePopUp::stdIOErrorMessage());
    EXPECT_THAT(shown[1], HasSubstr("Erreur de communication."));
    EXPECT_THAT(shown[2], HasSubstr("in testing"));
}

TEST(AppConfigEnvironment, OnlyKnownEnvironmentsAreAccepted) {
    SetUpHarness harness;
    AppConfig::SetApplicationEnv(AppEnvEnum::STAGING);
    try {
        AppConfig::SetApplicationEnv(7);
        FAIL() << "environment 7 was accepted";
    } catch (const AppConfigError& error) {
        EXPECT_EQ(error.errorID(), ErrorManager::INVALID_PARAMETER);
        // The closing bracket and colon at the start tie the match to the beginning of the detail.
        // Its end is what the enumeration answers for the unknown code 7.
        EXPECT_THAT(error.message(), HasSubstr("): unknown application environment:UNKNOWN APPLICATION ENVIRONMENT!"));
    }
    // The refused value must not overwrite the one set before.
    EXPECT_EQ(AppConfig::applicationEnv(), AppEnvEnum::STAGING);
}

// A language is used only if it is known and found in the supported list; otherwise the result is
// English, even when the list is just "fr". An entry need not equal the code: "frisian" answers
// for "fr". Chinese is known only with its region, so a bare "zh" gives en_EN although the list
// contains it.
TEST(AppConfigLocale, TheSystemLanguageChoosesAmongTheSupportedOnes) {
    const std::string shipped = "en de es fr it ja ko pt ru zh";
    struct Case {
        const char* language;
        std::string supported;
        int locale;
    };
    const Case cases[] = {
        {"fr", shipped, AppLocaleEnum::fr_FR},     {"es", shipped, AppLocaleEnum::es_ES},
        {"de", shipped, AppLocaleEnum::de_DE},     {"it", shipped, AppLocaleEnum::it_IT},
        {"pt", shipped, AppLocaleEnum::po_PO},     {"ja", shipped, AppLocaleEnum::jp_JP},
        {"ko", shipped, AppLocaleEnum::kr_KR},     {"ru", shipped, AppLocaleEnum::ru_RU},
        {"zh-CN", shipped, AppLocaleEnum::cn_CN},  {"zh-TW", shipped, AppLocaleEnum::cn_CN},
        {"nl", shipped, AppLocaleEnum::en_EN},     {"en", shipped, AppLocaleEnum::en_EN},
        {"de", "en fr", AppLocaleEnum::en_EN},     {"fr", "en frisian", AppLocaleEnum::fr_FR},
        {"en", "fr", AppLocaleEnum::en_EN},        {"zh", shipped, AppLocaleEnum::en_EN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppConfig::localeForSystemLanguage(c.language, c.supported), c.locale)
            << c.language << " in '" << c.supported << "'";
}

// Encoding, modifier and territory are dropped and the language is put in lower case. Chinese
// keeps a region: zh_HK becomes zh-TW and a bare zh becomes zh-CN, so the locale choice, which
// does not know "zh" alone, still finds it. "C", "POSIX" and an empty name mean English.
TEST(AppConfigLocale, TheSystemLanguageComesFromTheLocaleName) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"pt_BR", "pt"},       {"zh_CN.GB2312", "zh-CN"}, {"zh_TW.UTF-8", "zh-TW"},
        {"zh_HK", "zh-TW"},    {"zh", "zh-CN"},       {"C", "en"},               {"POSIX", "en"},
        {"C.UTF-8", "en"},     {"", "en"},            {"de_DE@euro", "de"},      {"JA_JP", "ja"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(platform::SystemInformation::languageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace config_tests

namespace config_tests {
namespace {

// A drawn pop-up view that records its set-up.
class RecordingPopUpView : public IMessagePopUpView {
public:
    // Keeps one attribute from deep inside the settings, enough to prove that the right part of
    // the skin file arrived. isSetUp() rests on it, so settings without a classId leave the view
    // not set up.
    void setUp(const platform::XmlList& settings) override {
        setUpWith = settings.first().child("closeBtn").attribute("classId");
    }
    void close() override {}
    bool isSetUp() const override { return !setUpWith.empty(); }
    bool hasStage() const override { return true; }
    // Throwing makes any attempt to draw through this view fail loudly.
    platform::DisplayObjectContainer& popUpContainer() override { throw std::logic_error("not drawn in tests"); }
    std::string toString() const override { return "RecordingPopUpView"; }
    std::string setUpWith;
};

TEST(AppConfigPopUpView, OnADesktopTheDrawnViewGetsTheCommonSkinSettings) {
    SetUpHarness harness;
    auto view = std::make_shared<RecordingPopUpView>();
    int made = 0;
    // The maker refers to local variables of the test while AppConfig keeps it beyond this call.
    // It is therefore replaced by an empty one before they go out of scope. The shared pointer
    // lets the test inspect the view after handing it over.
    AppConfig::setPopUpViewMaker([&](platform::Stage&) {
        ++made;
        return view;
    });
    // The module is registered under the very path that the configuration names below. It
    // therefore loads from the program itself and does not appear among the files read.
    SkinLoader::addBuiltInModule("skins/common.swf");
    harness.package.edit(configFile, "<context>MOBILE</context>", "<context>DESKTOP_RUNTIME</context>");
    harness.package.edit(configFile, "<resources>",
                         "<resources><commonGuiSkin filepath=\"skins/common.swf\"/>"
                         "<commonGuiSkinSettings filepath=\"skins/common.xml\"/>");
    harness.package.write("skins/common.xml",
                          "<skin><messagePopUp><closeBtn classId=\"CloseButton\"/></messagePopUp></skin>");
    // Called directly because startSetUp passes true as the last argument, and this test needs
    // false.
    AppConfig::setUp(&harness.runtime.stage(), "Tembrel_config", "v1.4.1", false);
    harness.settle();
    SkinLoader::removeBuiltInModule("skins/common.swf");
    AppConfig::setPopUpViewMaker({});

    EXPECT_EQ(made, 1);
    // The view looks for closeBtn directly under the first element it receives, so this value
    // shows it was given the <messagePopUp> part and not the whole skin document.
    EXPECT_EQ(view->setUpWith, "CloseButton");
    // With a common skin the common translations are read on the desktop too, after the skin
    // settings and before the application's own translations.
    EXPECT_THAT(harness.filesRead(), ElementsAre(configFile, "skins/common.xml", "languages/MobileApps_en_EN.xml",
                                                 "languages/Tembrel_en_EN.xml"));
    EXPECT_THAT(harness.stageEvents(), ElementsAre("AppConfigSetupCompleted"));
}

TEST(AppConfigPopUpView, ThePhoneAsksForNoDrawnView) {
    SetUpHarness harness;
    int made = 0;
    AppConfig::setPopUpViewMaker([&](platform::Stage&) {
        ++made;
        return std::make_shared<RecordingPopUpView>();
    });
    startSetUp(harness);
    harness.settle();
    AppConfig::setPopUpViewMaker({});
    // A maker is registered, yet the phone context completes its set-up without calling it.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(AppConfig::isSetUp());
}

}  // namespace
}  // namespace config_tests

namespace config_tests {
namespace {

// Sets the locale variables for one case and puts the previous values back.
class LocaleVariables {
public:
    // A null pointer means that the variable is unset for this case, which differs from setting it
    // to an empty string.
    LocaleVariables(const char* lcAll, const char* lcMessages, const char* lang, const char* language) {
        const char* values[] = {lcAll, lcMessages, lang, language};
        for (int i = 0; i < 4; ++i) {
            const char* previous = std::getenv(names[i]);
            // The previous value is copied because the pointer from getenv may become invalid once
            // setenv changes the variable. An empty optional records that the variable was not
            // set, so that it is unset again later rather than left empty.
            _previous[i] = previous ? std::optional<std::string>(previous) : std::nullopt;
            if (values[i]) setenv(names[i], values[i], 1);
            else unsetenv(names[i]);
        }
    }
    // Runs at the end of each case, also when it is left early, so neither the next case nor
    // another test sees these values. The environment belongs to the whole process, so no other
    // thread should read it meanwhile.
    ~LocaleVariables() {
        for (int i = 0; i < 4; ++i) {
            if (_previous[i]) setenv(names[i], _previous[i]->c_str(), 1);
            else unsetenv(names[i]);
        }
    }

private:
    // The order must match the constructor's array, since one index links a name, its new value
    // and its saved one.
    static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::optional<std::string> _previous[4];
};

// LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE overrides the result with its
// first entry, so "pt_BR:en" over en_US gives pt, but only when a real locale is set: with LANG at
// "C" or missing it is ignored and English results.
TEST(AppConfigLocale, TheSystemLanguageFollowsTheLocaleVariablesInTheirOrder) {
    struct Case {
        const char *lcAll, *lcMessages, *lang, *language, *expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", nullptr, "fr"},
        {"de_DE.UTF-8", nullptr, "fr_FR.UTF-8", nullptr, "de"},
        {nullptr, "it_IT", "fr_FR.UTF-8", nullptr, "it"},
        {nullptr, nullptr, "en_US.UTF-8", "pt_BR:en", "pt"},
        {nullptr, nullptr, "C", "fr", "en"},
        {nullptr, nullptr, nullptr, "fr", "en"},
        {nullptr, nullptr, "zh_TW.UTF-8", nullptr, "zh-TW"},
    };
    for (const auto& c : cases) {
        LocaleVariables variables(c.lcAll, c.lcMessages, c.lang, c.language);
        // Streaming a null character pointer is undefined, so the failure message needs the
        // substitute text.
        EXPECT_EQ(platform::SystemInformation::systemLanguage(), c.expected) << (c.lang ? c.lang : "no LANG");
    }
}

}  // namespace
}  // namespace config_tests
