#pragma once

#include "platform/events/Event.hpp"
#include "platform/xml/XmlElement.hpp"

#include <optional>
#include <string>

namespace platform {
class Stage;
}

// The static application configuration. setUp reads the configuration file of the application
// package, checks its identity and version numbers, determines the operating system, domain type,
// context, device type and locale, then loads the common translations (handed to MessagePopUp) and
// the application translations, one file after another, and finally sends "AppConfigSetupCompleted"
// on the stage. From then on every getter answers; before, they refuse with COMMAND_NOT_AUTHORIZED,
// except isSetUp, stageObject, applicationEnv and, once setUp has determined it, the domain type.
//
// A failed step shows its error and leaves the configuration loading for good: no completion event.
// Only the local domain (the application package) is supported: a program loaded over http or https
// is refused.
class AppConfig {
public:
    AppConfig() = delete;

    static inline const std::string FRAMEWORK_VERSION = "v1.6";
    static const platform::Event SETUP_COMPLETED_EVENT;

    // Starts the chain; returns once the configuration file is requested. Refused once a set-up has
    // started, whether it is still loading, has failed in a step or has completed.
    static void setUp(platform::Stage* stage, const std::string& configFileName, const std::string& applicationVersion,
                      bool noPopUpStage = false);
    // Any time; 1 to 6 (AppEnvEnum), else INVALID_PARAMETER and the environment stays.
    static void SetApplicationEnv(int environmentId);

    static bool isSetUp();
    static platform::Stage* stageObject();
    static int applicationEnv();
    static int applicationDomainType();
    static const std::string& applicationVersion();
    static const std::string& applicationConfigFileName();
    static int applicationContext();
    static int applicationDeviceType();
    static int applicationPlateformOS();
    static int applicationLocale();
    // The root elements of the configuration file and of the application translations.
    static platform::XmlElement appConfigXml();
    static platform::XmlElement appTranslationsXml();
    // The root of the application skin settings, none unless the configuration file names one.
    static std::optional<platform::XmlElement> appGuiSkinSettingsXml();
    static std::string toString();

    // The locale chosen on a phone from the system language ("fr", "zh-TW") and the supported-languages
    // text of the configuration file: the language's text is looked for as a substring; en_EN when it is
    // not there and for any language without a translation.
    static int localeForSystemLanguage(const std::string& systemLanguage, const std::string& supportedLanguages);

    // Back to the state at start, the environment included. Tests only.
    static void resetForTests();
};
