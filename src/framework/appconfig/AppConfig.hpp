#pragma once

#include "platform/events/Event.hpp"
#include "platform/xml/XmlElement.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class IMessagePopUpView;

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
// A program loaded over http or https reads its files from the base URLs of its page parameters (the
// query of the URL it was loaded from) through the HTTP client instead of the package.
class AppConfig {
public:
    AppConfig() = delete;

    static inline const std::string FRAMEWORK_VERSION = "v1.6";
    static const platform::Event SETUP_COMPLETED_EVENT;

    // Starts the chain; returns once the configuration file is requested. Refused once a set-up has
    // started, whether it is still loading, has failed in a step or has completed. Unless noPopUpStage
    // is set, the pop-up view made on the stage by the installed maker (if any) is handed to MessagePopUp.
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

    // A parameter of the hosting page, in the web-server domain only; an absent one gives the default,
    // or, without one, MISSING_PARAMETER.
    static std::string getPageParameterValue(const std::string& name,
                                             const std::optional<std::string>& defaultValue = std::nullopt);

    // The locale chosen on a phone from the system language ("fr", "zh-TW") and the supported-languages
    // text of the configuration file: the language's text is looked for as a substring; en_EN when it is
    // not there and for any language without a translation.
    static int localeForSystemLanguage(const std::string& systemLanguage, const std::string& supportedLanguages);

    // How the framework-drawn pop-up view is made on a stage; the display layer installs it, as the
    // configuration does not depend on the display.
    using PopUpViewMaker = std::function<std::shared_ptr<IMessagePopUpView>(platform::Stage&)>;
    static void setPopUpViewMaker(PopUpViewMaker maker);

    // Back to the state at start, the environment included (the view maker stays). Tests only.
    static void resetForTests();
};
