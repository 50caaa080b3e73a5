#pragma once

#include <string>

// How this build is known to the services it reaches: its store identifier, its Facebook application
// identifier, its analytics API key, the server of its share picture, the maker's page in the
// store and the maker's web shop. They are read from the packaged file "Tembrel_settings.xml", never built into the
// program. A value that is missing or malformed is left empty, which switches its service off; the trace says which,
// never the value.
struct DeploymentSettings {
    static inline const std::string FILE_NAME = "Tembrel_settings.xml";

    std::string storeId;
    std::string facebookAppId;
    std::string analyticsApiKey;
    std::string sharePictureServer;
    // A web address: the store's developer page of the maker (path "/store/apps/developer", the
    // developer's name under the query key "id"). Initialized, so that the settings can still be given
    // as a list of the fields before it.
    std::string storeDeveloperPage = "";
    // A web address: the maker's online shop, offered by the French check-up screen.
    std::string shopAddress = "";

    // Reads the packaged file; a file that cannot be read or parsed gives empty settings.
    static DeploymentSettings load();
    // The same from the text of such a file.
    static DeploymentSettings parse(const std::string& xmlText);

    // 15 decimal digits.
    static bool isFacebookAppId(const std::string& text);
    // 20 upper-case letters and digits.
    static bool isAnalyticsApiKey(const std::string& text);
};
