/*
 * Loads the console's XML documents from the package and hands them out by reference to
 * function-local statics, so fragments taken from them stay usable across tests. Unreadable XML
 * ends in an exception.
 */
#include "ConsoleFiles.hpp"

#include "platform/package/Package.hpp"

#include <deque>
#include <map>
#include <stdexcept>

namespace testing_console {

namespace {
// Parses a path on first use and serves it from the map afterwards. Map entries do not move on
// insertion, so earlier references stay valid.
const platform::XmlDocument& load(const std::string& path) {
    static std::map<std::string, platform::XmlDocument> documents;
    auto found = documents.find(path);
    if (found != documents.end()) return found->second;
    std::string error;
    auto document = platform::XmlDocument::parse(platform::Package::readFile(path), &error);
    if (!document) throw std::runtime_error(path + ": " + error);
    return documents.emplace(path, std::move(*document)).first->second;
}
}  // namespace

const platform::XmlDocument& consoleSettings() { return load("VeltrinWatchLikeMobileConsole.xml"); }

const platform::XmlDocument& consoleTranslations(const std::string& locale) {
    return load("languages/VeltrinMobileConsole_" + locale + ".xml");
}

const platform::XmlDocument& parsed(const std::string& xml) {
    // A deque, because push_back leaves references to its elements valid; a vector could move
    // them.
    static std::deque<platform::XmlDocument> documents;
    auto document = platform::XmlDocument::parse(xml);
    if (!document) throw std::runtime_error("bad test XML");
    documents.push_back(std::move(*document));
    return documents.back();
}

}  // namespace testing_console
