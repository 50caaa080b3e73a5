/*
 * Walks the package folder, parses its XML files and gathers the names their elements use into
 * maps from name to file. Both collectors hand a lambda to the same walk, which calls it with each
 * element and the relative path of its file. A file that does not parse fails the running test,
 * but the walk goes on with the next one.
 */
#include "support/ShippedMarkup.hpp"

#include "platform/package/Package.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace testing_support {

namespace {

// Depth first, a parent before its children.
void visitElements(const platform::XmlElement& element, const std::function<void(const platform::XmlElement&)>& visit) {
    visit(element);
    for (const auto& child : element.children()) visitElements(child, visit);
}

// Every element of every XML file of the package, with the file's path from the package root.
void visitShippedElements(const std::function<void(const std::string&, const platform::XmlElement&)>& visit) {
    const auto root = platform::Package::root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        const auto file = std::filesystem::relative(entry.path(), root).string();
        std::string error;
        const auto document = platform::XmlDocument::parse(platform::Package::readFile(file), &error);
        if (!document) {
            ADD_FAILURE() << file << ": " << error;
            continue;
        }
        visitElements(document->root(), [&](const platform::XmlElement& element) { visit(file, element); });
    }
}

}  // namespace

ShippedMarkup::Names ShippedMarkup::styleNames() {
    Names names;
    visitShippedElements([&](const std::string& file, const platform::XmlElement& element) {
        // emplace leaves an existing entry alone, so a name met again keeps its first file; which
        // file comes first depends on the directory iterator, whose order is unspecified.
        if (const auto attribute = element.attribute("styleName"); !attribute.empty()) names.emplace(attribute, file);
        if (element.name() == "styleName" && !element.text().empty()) names.emplace(element.text(), file);
    });
    return names;
}

ShippedMarkup::Names ShippedMarkup::imageNames() {
    Names names;
    visitShippedElements([&](const std::string& file, const platform::XmlElement& element) {
        if (element.attribute("type") == "image") names.emplace(element.text(), file);
    });
    return names;
}

}  // namespace testing_support
