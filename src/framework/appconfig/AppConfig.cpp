/*
 * Loads the configuration and the resource files it names, one after another, then answers
 * questions about the result. setUp checks its arguments, works out the system and domain and
 * starts the first load; each completed load stores its document in the one shared State and calls
 * the next step. The order is configuration, common skin, its settings, common translations,
 * application skin, application translations and application skin settings, with steps skipped
 * according to context, domain and empty file names. endStep marks the State as set up and
 * dispatches the completion event; getters that need a finished set-up throw before that.
 */
#include "framework/appconfig/AppConfig.hpp"

#include "framework/appconfig/AppConfigError.hpp"
#include "framework/appconfig/AppContextEnum.hpp"
#include "framework/appconfig/AppDeviceTypeEnum.hpp"
#include "framework/appconfig/AppDomainTypeEnum.hpp"
#include "framework/appconfig/AppEnvEnum.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/appconfig/AppPlateformOSEnum.hpp"
#include "framework/errormanager/ErrorEnvironment.hpp"
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/toolbox/communication/fileloader/FileLoader.hpp"
#include "framework/toolbox/communication/httpclient/HttpClient.hpp"
#include "framework/toolbox/communication/httpclient/HttpClientEvents.hpp"
#include "framework/toolbox/communication/httpclient/UrlVariables.hpp"
#include "framework/toolbox/communication/skinloader/SkinLoader.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/SystemInformation.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

const std::string notSetUp = "AppConfig must be setup first using AppConfig.setUp()";

// Everything set-up gathers, kept in one object so that resetForTests can replace it whole. A
// getter that needs no set-up shows the default before it, such as PRODUCTION from applicationEnv.
struct State {
    platform::Stage* stage = nullptr;
    std::string configFileName;
    std::string version = "Vx.x";
    int plateformOS = AppPlateformOSEnum::WINDOWS;
    int domainType = AppDomainTypeEnum::LOCAL;
    // Tells a determined domain type from the default LOCAL above; applicationDomainType refuses
    // to answer while this is false.
    bool domainTypeKnown = false;
    int context = AppContextEnum::BROWSER_PLUGIN;
    int deviceType = AppDeviceTypeEnum::LARGE_SCREEN;
    int environment = AppEnvEnum::PRODUCTION;
    int locale = AppLocaleEnum::en_EN;
    std::string supportedLanguages;
    // Each document is empty until its step has run, and a skipped step leaves it empty. This one
    // is filled first, since the resource steps look up their file names in it.
    std::optional<platform::XmlDocument> configXml;
    std::optional<platform::XmlDocument> commonSkinSettingsXml;
    std::optional<platform::XmlDocument> commonTranslationsXml;
    std::optional<platform::XmlDocument> translationsXml;
    std::optional<platform::XmlDocument> guiSkinSettingsXml;
    HttpVariables pageParameters;
    bool pageParametersLoaded = false;
    // True once setUp has passed a view to MessagePopUp; commonTranslationsStep then considers the
    // drawn view's settings.
    bool popUpViewHandedOver = false;
    // Turns true just before the first load and bars a second setUp, even after a failed load. The
    // flag below turns true only in endStep and opens the getters.
    bool started = false;
    bool setUp = false;
    // The loader of the running step; the next step replaces it from inside its completion, which
    // the loader allows.
    std::unique_ptr<platform::EventDispatcher> currentLoader;
};

// Built on first use, so a caller running during static initialisation still finds a complete
// State.
State& state() {
    static State instance;
    return instance;
}

// Held apart from State, so a registered maker survives resetForTests. An empty maker is allowed
// and makes setUp skip the pop-up view.
AppConfig::PopUpViewMaker& popUpViewMaker() {
    static AppConfig::PopUpViewMaker maker;
    return maker;
}

// Tests setUp and not started, so the getters also refuse while files are still loading.
void requireSetUp() {
    if (!state().setUp) throw AppConfigError(ErrorManager::COMMAND_NOT_AUTHORIZED, notSetUp);
}

// Dereferences configXml without a test, so it may be called only after configurationStep has
// stored the document.
platform::XmlList mainSection() { return state().configXml->root().children("mainConfig"); }

platform::XmlList resource(const std::string& name) { return mainSection().children("resources").children(name); }

// The context is still the default BROWSER_PLUGIN until configurationStep has assigned it, so the
// answer counts only from there on.
bool isMobile() { return state().context == AppContextEnum::MOBILE; }

bool isWebServer() { return state().domainType == AppDomainTypeEnum::WEB_SERVER; }

std::string page(const std::string& name) { return AppConfig::getPageParameterValue(name); }

// The file an element names: by its filepath in the package, or, loaded from a web server, by its
// filename under the base URL of a page parameter.
std::string namedFile(const platform::XmlList& element) {
    return element.attribute(isWebServer() ? "filename" : "filepath");
}

// From a web server the filename is used as it stands, so it must already carry any locale and
// extension. In the package the path is built: filedir lang/, filename gui and a locale text of
// fr_FR give lang/gui_fr_FR.xml, so filedir needs its closing slash.
std::string translationsAddress(const platform::XmlList& element) {
    if (isWebServer()) return page("urlTranslations") + element.attribute("filename");
    return element.attribute("filedir") + element.attribute("filename") + "_" +
           AppLocaleEnum::toString(state().locale) + ".xml";
}

std::string settingsAddress(const platform::XmlList& settings) {
    return isWebServer() ? page("urlSettings") + namedFile(settings) : namedFile(settings);
}

// Turns malformed text into an AppConfigError with the file and the parser's reason, so the steps
// receive only documents that parsed.
platform::XmlDocument parsed(const std::string& path, const std::string& text) {
    std::string reason;
    auto document = platform::XmlDocument::parse(text, &reason);
    if (!document)
        throw AppConfigError(ErrorManager::INVALID_PARAMETER,
                             platform::escaped(path) + " is not well-formed XML: " + reason);
    return std::move(*document);
}

// Waits for the loader's completion, then parses the text it read and hands the document on.
template <class Loader>
void awaitDocument(std::unique_ptr<Loader> loader, const platform::Event& completion,
                   const std::string& (Loader::*text)() const, const std::string& address,
                   std::function<void(platform::XmlDocument)> next) {
    // The listener keeps a plain pointer because ownership goes to State below; moving the
    // unique_ptr leaves the loader itself in place.
    Loader* raw = loader.get();
    raw->addEventListener(completion.type(), [raw, text, address, next = std::move(next)](const platform::Event&) {
        // The text is read and parsed before next runs, because next may start another load and so
        // replace this loader. Nothing here may use raw afterwards.
        next(parsed(address, (raw->*text)()));
    });
    // Gives the loader an owner beyond this function; otherwise it would be destroyed on return,
    // before its completion.
    state().currentLoader = std::move(loader);
}

// Reads one file, from the package or from the web server the application came from, and hands its
// parsed document to the next step.
void load(const std::string& address, std::function<void(platform::XmlDocument)> next) {
    platform::Trace::line("AppConfig: loading " + platform::escaped(address));
    if (isWebServer())
        return awaitDocument(
            std::make_unique<HttpClient>(address, std::nullopt, "text", HttpClient::THROW_ERROR_HANDLER),
            HttpClientEvents::HTTP_RESPONSE_LOADING_COMPLETED_EVENT, &HttpClient::responseText, address,
            std::move(next));
    awaitDocument(std::make_unique<FileLoader>(address), FileLoader::FILE_LOADING_COMPLETED_EVENT,
                  &FileLoader::getFileData, address, std::move(next));
}

// Compares the start of the runtime's version text, with case: a text starting with AND gives
// ANDROID, and one starting with none of the listed prefixes is refused.
int operatingSystemOf(const std::string& runtimeVersion) {
    static const std::array<std::pair<const char*, int>, 6> prefixes{{
        {"WIN", AppPlateformOSEnum::WINDOWS},
        {"MAC", AppPlateformOSEnum::MAC},
        {"LNX", AppPlateformOSEnum::LINUX},
        {"AND", AppPlateformOSEnum::ANDROID},
        {"IOS", AppPlateformOSEnum::IOS},
        {"QNX", AppPlateformOSEnum::QNX},
    }};
    for (const auto& [prefix, os] : prefixes)
        if (runtimeVersion.starts_with(prefix)) return os;
    throw AppConfigError(ErrorManager::INVALID_PARAMETER, "OS name not supported : " + runtimeVersion);
}

int domainTypeOf(const std::string& loadUrl) {
    const auto separator = loadUrl.find("://");
    const std::string scheme = separator == std::string::npos ? "" : loadUrl.substr(0, separator);
    return scheme == "http" || scheme == "https" ? AppDomainTypeEnum::WEB_SERVER : AppDomainTypeEnum::LOCAL;
}

// Declared ahead because steps placed above their definitions go on to them.
void applicationTranslationsStep();
void applicationSkinSettingsStep();
void endStep();

// Never returns: the callers rely on the throw to keep them from reaching loadSkin.
void refuseSkinModule(const std::string& which) {
    throw AppConfigError(ErrorManager::INVALID_PARAMETER,
                         which + " skin module files cannot be loaded in the " +
                             AppContextEnum::toString(AppContextEnum::MOBILE) + " context");
}

// Waits for a skin module built into the program, then goes on with the next step.
void loadSkin(const std::string& path, const std::string& failureText, std::function<void()> next) {
    platform::Trace::line("AppConfig: loading the skin module " + platform::escaped(path));
    std::unique_ptr<SkinLoader> loader;
    // Only errors from the loader's construction are caught here. They keep their id and get
    // failureText in front, which tells which skin failed.
    try {
        loader = std::make_unique<SkinLoader>(path);
    } catch (const ErrorManager& error) {
        throw AppConfigError(error.errorID(), failureText + error.message());
    }
    loader->addEventListener(SkinLoader::SKIN_LOADING_COMPLETED_EVENT.type(),
                             [next = std::move(next)](const platform::Event&) { next(); });
    state().currentLoader = std::move(loader);
}

std::string skinAddress(const platform::XmlList& skin) {
    return isWebServer() ? page("urlSkins") + skin.attribute("filename") : skin.attribute("filepath");
}

// A named skin is loaded first and the translations follow. With no skin named, the phone, or a
// guiSkin without a filename, goes straight to the translations. What remains is a package outside
// the phone whose guiSkin has a filename but an empty filepath: set-up ends there, and neither the
// application translations nor the skin settings are read.
void applicationSkinStep() {
    const auto skin = resource("guiSkin");
    if (!namedFile(skin).empty()) {
        if (isMobile()) refuseSkinModule("Application gui");
        loadSkin(skinAddress(skin), "Application gui skin loading error. ", applicationTranslationsStep);
    } else if (isMobile() || skin.attribute("filename").empty()) {
        applicationTranslationsStep();
    } else {
        endStep();
    }
}

// Besides loading the texts, this step sets up the pop-up with their messagePopUp section. When
// chooseFirstResourceStep passes it over, that call to MessagePopUp::setUp is not made.
void commonTranslationsStep() {
    const auto translations = resource("commonGuiTranslations");
    const auto fileName = translations.attribute("filename");
    const auto fileDir = translations.attribute("filedir");
    if (fileName.empty())
        throw AppConfigError(ErrorManager::MISSING_PARAMETER, "Common gui translations file name cannot be empty.");
    // filedir is demanded only in the package, because translationsAddress does not use it for a
    // web server.
    if (fileDir.empty() && !isWebServer())
        throw AppConfigError(ErrorManager::MISSING_PARAMETER, "Common gui translations file dir cannot be empty.");
    load(translationsAddress(translations), [](platform::XmlDocument document) {
        state().commonTranslationsXml = std::move(document);
        // Outside the phone the common skin settings hold the drawn view's own settings.
        std::optional<platform::XmlList> viewSettings;
        if (state().popUpViewHandedOver && !isMobile() && state().commonSkinSettingsXml)
            viewSettings = state().commonSkinSettingsXml->root().children("messagePopUp");
        try {
            MessagePopUp::setUp(state().commonTranslationsXml->root().children("messagePopUp"), viewSettings);
        } catch (const ErrorManager& error) {
            // The pop-up's own errors are not shown as pop-ups; this one must be, or the start-up
            // would stop without a word.
            throw AppConfigError(error.errorID(), "Common gui translations error. " + error.message());
        }
        applicationSkinStep();
    });
}

// The phone goes on at once, so commonSkinSettingsXml stays empty there. Elsewhere the file is
// compulsory once this step is reached.
void commonSkinSettingsStep() {
    if (isMobile()) return commonTranslationsStep();
    const auto settings = resource("commonGuiSkinSettings");
    if (namedFile(settings).empty())
        throw AppConfigError(ErrorManager::MISSING_PARAMETER,
                             isWebServer() ? "Common gui skin settings file name cannot be empty."
                                           : "Common gui skin settings file path cannot be empty.");
    load(settingsAddress(settings), [](platform::XmlDocument document) {
        state().commonSkinSettingsXml = std::move(document);
        commonTranslationsStep();
    });
}

// In the mobile context the common translations are skipped only when the configuration holds exactly
// one commonGuiSkinSettings filepath attribute and it is empty.
bool skinSettingsTestPasses() {
    const auto settings = resource("commonGuiSkinSettings");
    // The count tells an absent or repeated attribute from a single empty one: a count of 0 or 2
    // passes, a count of 1 with an empty value does not.
    return !(settings.attributeCount("filepath") == 1 && settings.attribute("filepath").empty());
}

// A named common skin leads through the common settings and translations. Without one, only the
// phone can still reach the common translations, through commonSkinSettingsStep; otherwise the
// common files are passed over and the application's own skin comes next.
void chooseFirstResourceStep() {
    const auto skin = resource("commonGuiSkin");
    if (!namedFile(skin).empty()) {
        if (isMobile()) refuseSkinModule("Common gui");
        loadSkin(skinAddress(skin), "Common gui skin loading error. ", commonSkinSettingsStep);
    } else if (isMobile() && skinSettingsTestPasses()) {
        commonSkinSettingsStep();
    } else {
        applicationSkinStep();
    }
}

// The filename is compulsory once this step is reached. filedir is not checked, so an empty one
// gives a package path that starts with the filename.
void applicationTranslationsStep() {
    const auto translations = resource("guiTranslations");
    const auto fileName = translations.attribute("filename");
    if (fileName.empty())
        throw AppConfigError(ErrorManager::MISSING_PARAMETER, "Application translations file name cannot be empty.");
    load(translationsAddress(translations), [](platform::XmlDocument document) {
             state().translationsXml = std::move(document);
             applicationSkinSettingsStep();
         });
}

void applicationSkinSettingsStep() {
    const auto settings = resource("guiSkinSettings");
    // An empty name is no error here: these settings are optional, and appGuiSkinSettingsXml then
    // answers none.
    if (namedFile(settings).empty()) return endStep();
    load(settingsAddress(settings), [](platform::XmlDocument document) {
        state().guiSkinSettingsXml = std::move(document);
        endStep();
    });
}

void endStep() {
    // The flag comes before the event so that a listener can already call the getters. toString
    // below needs it too and would throw without it.
    state().setUp = true;
    state().stage->dispatchEvent(AppConfig::SETUP_COMPLETED_EVENT);
    platform::Trace::line(AppConfig::toString());
}

void configurationStep(platform::XmlDocument document) {
    // Must come first, as mainSection reads the stored document.
    state().configXml = std::move(document);
    const auto main = mainSection();
    auto item = [&main](const char* name) { return main.children(name).text(); };

    state().supportedLanguages = item("supportedLanguages");
    if (state().supportedLanguages.empty())
        throw AppConfigError(ErrorManager::INVALID_PARAMETER, "Application must support at least one language");
    // The file has to repeat, character for character, the name and version given to setUp and the
    // framework version, so a configuration that belongs to another build stops the start-up.
    if (item("filename") != state().configFileName)
        throw AppConfigError(ErrorManager::INVALID_PARAMETER,
                             "Application filename in configuration file does not match Configuration filename "
                             "parameter given in AppConfig constructor!");
    if (item("versionNumber") != state().version)
        throw AppConfigError(ErrorManager::APPLICATION_INTEGRITY_VIOLATION,
                             "The application version in configuration file does not match the current application "
                             "version!");
    if (item("frameworkVersionNumber") != AppConfig::FRAMEWORK_VERSION)
        throw AppConfigError(ErrorManager::APPLICATION_INTEGRITY_VIOLATION,
                             "The framework version in configuration file does not match the current framework "
                             "version!");

    // On a web server readPageParameters has already settled context, device type and locale, so
    // the file's items for them are not read.
    if (isWebServer()) return chooseFirstResourceStep();
    const int context = AppContextEnum::getId(item("context"));
    const int deviceType = AppDeviceTypeEnum::getId(item("deviceType"));
    if (context == -1)
        throw AppConfigError(ErrorManager::MISSING_PARAMETER,
                             "Undefined 'context' item in application configuration file");
    if (deviceType == -1)
        throw AppConfigError(ErrorManager::MISSING_PARAMETER,
                             "Undefined 'deviceType' item in application configuration file");
    // Assigned only after both items were recognised, and before the locale is chosen, because
    // isMobile reads the context from here.
    state().context = context;
    state().deviceType = deviceType;

    // On the phone the system language decides, except in DEVELOPMENT, where the file's locale
    // item counts as it does on other devices. That item is checked only when used, so a phone in
    // another environment may leave it out.
    if (isMobile() && state().environment != AppEnvEnum::DEVELOPMENT) {
        state().locale = AppConfig::localeForSystemLanguage(platform::SystemInformation::systemLanguage(),
                                                            state().supportedLanguages);
    } else {
        const int locale = AppLocaleEnum::getId(item("locale"));
        if (locale == -1)
            throw AppConfigError(ErrorManager::MISSING_PARAMETER,
                                 "Undefined 'locale' item in application configuration file");
        state().locale = locale;
    }
    chooseFirstResourceStep();
}

// The parameters the hosting page gives the application, as the query of the URL it was loaded from.
// They decide the environment and the locale; the context is then a browser plug-in on a large screen.
void readPageParameters(const std::string& loadUrl) {
    auto& current = state();
    const auto query = loadUrl.find('?');
    // A missing or empty query leaves the parameters empty, and the environment lookup below then
    // fails with MISSING_PARAMETER.
    if (query != std::string::npos && query + 1 < loadUrl.size()) {
        std::string reason;
        // The count reaches from behind the question mark to the fragment: with ? at 10 and # at
        // 14 it is 14 - 10 - 1 = 3 characters from 11. Without a # find gives npos, and substr
        // cuts the huge count at the end of the text.
        auto parameters = UrlVariables::decode(loadUrl.substr(query + 1, loadUrl.find('#') - query - 1), &reason);
        if (!parameters)
            throw AppConfigError(ErrorManager::IO_ERROR, "The page parameters cannot be read: " + reason);
        current.pageParameters = std::move(*parameters);
    }
    // page refuses to answer until this is true, so it has to precede the lookups below.
    current.pageParametersLoaded = true;
    current.context = AppContextEnum::BROWSER_PLUGIN;
    current.deviceType = AppDeviceTypeEnum::LARGE_SCREEN;

    const auto environment = page("environment");
    if (AppEnvEnum::getId(environment) == -1)
        throw AppConfigError(ErrorManager::INVALID_PARAMETER, "Unknown 'environment' page parameter: " + environment);
    const auto locale = page("locale");
    if (AppLocaleEnum::getId(locale) == -1)
        throw AppConfigError(ErrorManager::INVALID_PARAMETER, "Unknown 'locale' page parameter: " + locale);
    // Stored only after both values passed, so an unknown locale leaves the earlier environment in
    // place too.
    current.environment = AppEnvEnum::getId(environment);
    current.locale = AppLocaleEnum::getId(locale);
}

}  // namespace

const platform::Event AppConfig::SETUP_COMPLETED_EVENT("AppConfigSetupCompleted", true);

// The end of set-up is announced by SETUP_COMPLETED_EVENT on the stage, not by the return of this
// call. A pop-up view maker must be registered beforehand to have an effect.
void AppConfig::setUp(platform::Stage* stage, const std::string& configFileName, const std::string& applicationVersion,
                      bool noPopUpStage) {
    if (state().started) throw AppConfigError(ErrorManager::COMMAND_NOT_AUTHORIZED, "AppConfig can only be setup once");
    // Not an AppConfigError, so that no pop-up is asked for without a stage.
    if (!stage) throw std::invalid_argument("Stage object cannot be null.");
    // Done before the remaining checks, so that the view has been handed over when one of them
    // throws.
    if (!noPopUpStage && popUpViewMaker()) {
        MessagePopUp::setStage(popUpViewMaker()(*stage));
        state().popUpViewHandedOver = true;
    }
    if (configFileName.empty())
        throw AppConfigError(ErrorManager::MISSING_PARAMETER, "Application configuration file name cannot be empty.");
    if (applicationVersion.empty())
        throw AppConfigError(ErrorManager::MISSING_PARAMETER, "Application version cannot be empty.");

    auto& current = state();
    current.stage = stage;
    current.version = applicationVersion;
    current.configFileName = configFileName;
    // Reports no environment until set-up has finished. The lambda reads State at each call, so a
    // later SetApplicationEnv is seen.
    ErrorEnvironment::setProvider(
        []() -> std::optional<int> { return state().setUp ? std::optional<int>(state().environment) : std::nullopt; });

    current.plateformOS = operatingSystemOf(platform::SystemInformation::runtimeVersion());
    const auto loadUrl = platform::SystemInformation::loadUrl();
    // Determined before the page parameters are read, because looking one up tests the domain
    // type.
    current.domainType = domainTypeOf(loadUrl);
    current.domainTypeKnown = true;
    if (current.domainType == AppDomainTypeEnum::WEB_SERVER) {
        readPageParameters(loadUrl);
        // A refusal up to here lets the caller try setUp again. A failure from here on, even a
        // missing urlSettings parameter, leaves the flag true and bars another call.
        current.started = true;
        return load(page("urlSettings") + configFileName, configurationStep);
    }
    current.started = true;
    // The package file gets its extension here, app becoming app.xml; the web server branch uses
    // the name as given.
    load(configFileName + ".xml", configurationStep);
}

// A parameter that is present but empty is returned as it is. The default stands in only for an
// absent name, and without a default an absent name is an error.
std::string AppConfig::getPageParameterValue(const std::string& name, const std::optional<std::string>& defaultValue) {
    const auto& current = state();
    if (!current.pageParametersLoaded) throw AppConfigError(ErrorManager::COMMAND_NOT_AUTHORIZED, notSetUp);
    if (!isWebServer())
        throw AppConfigError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                             "Page parameters exist only when the application is loaded from a web server");
    const auto found = current.pageParameters.find(name);
    if (found != current.pageParameters.end()) return found->second;
    if (defaultValue) return *defaultValue;
    throw AppConfigError(ErrorManager::MISSING_PARAMETER, "Undefined '" + name + "' page parameter");
}

void AppConfig::setPopUpViewMaker(PopUpViewMaker maker) { popUpViewMaker() = std::move(maker); }

// Allowed before setUp, and needed before the configuration file is read if it is to affect the
// choice of locale. On a web server the page parameter replaces the value during setUp.
void AppConfig::SetApplicationEnv(int environmentId) {
    // The id goes to text and back: text that getId does not know gives -1, so no range of ids has
    // to be kept here.
    if (AppEnvEnum::getId(AppEnvEnum::toString(environmentId)) == -1)
        throw AppConfigError(ErrorManager::INVALID_PARAMETER,
                             "unknown application environment:" + AppEnvEnum::toString(environmentId));
    state().environment = environmentId;
}

bool AppConfig::isSetUp() { return state().setUp; }

// Needs no finished set-up; null until setUp has accepted the stage, file name and version.
platform::Stage* AppConfig::stageObject() { return state().stage; }

int AppConfig::applicationEnv() { return state().environment; }

// Available as soon as setUp has looked at the load URL, earlier than the getters that wait for
// the end of set-up.
int AppConfig::applicationDomainType() {
    if (!state().domainTypeKnown)
        throw AppConfigError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                             "Application domain type has not yet been determined by AppConfig");
    return state().domainType;
}

// Returns a reference into State, so a caller that keeps it sees the text change after
// resetForTests.
const std::string& AppConfig::applicationVersion() {
    if (!state().setUp)
        throw AppConfigError(ErrorManager::COMMAND_NOT_AUTHORIZED,
                             "AppConfig must be setup first using SensorAppConfig.setUp()");
    return state().version;
}

const std::string& AppConfig::applicationConfigFileName() {
    requireSetUp();
    return state().configFileName;
}

int AppConfig::applicationContext() {
    requireSetUp();
    return state().context;
}

int AppConfig::applicationDeviceType() {
    requireSetUp();
    return state().deviceType;
}

int AppConfig::applicationPlateformOS() {
    requireSetUp();
    return state().plateformOS;
}

int AppConfig::applicationLocale() {
    requireSetUp();
    return state().locale;
}

// configXml needs no test, because setUp cannot be true before configurationStep has stored it.
platform::XmlElement AppConfig::appConfigXml() {
    requireSetUp();
    return state().configXml->root();
}

platform::XmlElement AppConfig::appTranslationsXml() {
    requireSetUp();
    // The empty element covers a set-up that ended in applicationSkinStep without loading
    // translations.
    return state().translationsXml ? state().translationsXml->root() : platform::XmlElement();
}

std::optional<platform::XmlElement> AppConfig::appGuiSkinSettingsXml() {
    requireSetUp();
    if (!state().guiSkinSettingsXml) return std::nullopt;
    return state().guiSkinSettingsXml->root();
}

// Throws before the end of set-up, so the isSetUp line reads true whenever a text is produced.
std::string AppConfig::toString() {
    requireSetUp();
    const auto& current = state();
    return "-------------- Application configuration summary -----------\n"
           "framework version: " + FRAMEWORK_VERSION + "\n" +
           "isSetUp: " + (current.setUp ? "true" : "false") + "\n" +
           "applicationConfigFileName: " + current.configFileName + "\n" +
           "applicationVersion: " + current.version + "\n" +
           "applicationContext: " + AppContextEnum::toString(current.context) + "\n" +
           "applicationPlateformOS: " + AppPlateformOSEnum::toString(current.plateformOS) + "\n" +
           "applicationDomainType: " + AppDomainTypeEnum::toString(current.domainType) + "\n" +
           "applicationDeviceType: " + AppDeviceTypeEnum::toString(current.deviceType) + "\n" +
           "applicationEnv: " + AppEnvEnum::toString(current.environment) + "\n" +
           "applicationLocale: " + AppLocaleEnum::toString(current.locale) + "\n";
}

// Wants an exact match of the system language, then searches supportedLanguages for the entry's
// short code. With en,fr supported, fr gives fr_FR, de gives en_EN because it is not listed, and
// fr-CA gives en_EN because no entry equals it. English is the answer even when the supported text
// lacks it.
int AppConfig::localeForSystemLanguage(const std::string& systemLanguage, const std::string& supportedLanguages) {
    struct Choice {
        const char* systemLanguage;
        const char* lookedFor;
        int locale;
    };
    // The second text differs from the first only for Chinese, where zh-CN and zh-TW are both
    // looked up as zh and both give cn_CN.
    static const std::array<Choice, 10> choices{{
        {"fr", "fr", AppLocaleEnum::fr_FR},
        {"es", "es", AppLocaleEnum::es_ES},
        {"de", "de", AppLocaleEnum::de_DE},
        {"it", "it", AppLocaleEnum::it_IT},
        {"pt", "pt", AppLocaleEnum::po_PO},
        {"ja", "ja", AppLocaleEnum::jp_JP},
        {"ko", "ko", AppLocaleEnum::kr_KR},
        {"ru", "ru", AppLocaleEnum::ru_RU},
        {"zh-CN", "zh", AppLocaleEnum::cn_CN},
        {"zh-TW", "zh", AppLocaleEnum::cn_CN},
    }};
    for (const auto& choice : choices)
        if (systemLanguage == choice.systemLanguage)
            return supportedLanguages.find(choice.lookedFor) != std::string::npos ? choice.locale
                                                                                  : AppLocaleEnum::en_EN;
    return AppLocaleEnum::en_EN;
}

// Replacing State also destroys the current loader and allows setUp to run again. The error
// provider lies outside State and is cleared separately; the pop-up view maker stays registered.
void AppConfig::resetForTests() {
    state() = State();
    ErrorEnvironment::setProvider({});
}
