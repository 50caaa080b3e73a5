#include "platform/views/FrameworkTexts.hpp"

#include "platform/services/SystemInformation.hpp"

#include <map>

namespace platform {

const FrameworkTexts::Texts& FrameworkTexts::current() { return forLanguage(SystemInformation::systemLanguage()); }

const FrameworkTexts::Texts& FrameworkTexts::forLanguage(const std::string& language) {
    // Keyed by the language alone: both Chinese scripts get the simplified one, which the application's
    // Chinese translation is written in too.
    static const std::map<std::string, Texts> texts{
        {"en", {"ON", "OFF"}},  {"fr", {"OUI", "NON"}}, {"de", {"EIN", "AUS"}}, {"es", {"SÍ", "NO"}},
        {"it", {"SÌ", "NO"}},   {"pt", {"SIM", "NÃO"}}, {"ru", {"ВКЛ", "ВЫКЛ"}}, {"zh", {"开", "关"}},
        {"ja", {"オン", "オフ"}}, {"ko", {"켬", "끔"}},
    };
    const auto found = texts.find(language.substr(0, language.find('-')));
    return found != texts.end() ? found->second : texts.at("en");
}

}  // namespace platform
