/*
 * Copies the current package root, edits one file of the copy and makes the copy the root until
 * destruction.
 */
#include "support/PackageCopy.hpp"

#include "platform/package/Package.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testing_support {

PackageCopy::PackageCopy(const std::string& file, const Replacements& replacements, bool everywhere)
    : _previousRoot(platform::Package::root()) {
    std::filesystem::copy(_previousRoot, _folder.path(), std::filesystem::copy_options::recursive);
    const auto path = _folder.path() / file;
    std::stringstream read;
    read << std::ifstream(path).rdbuf();
    std::string text = read.str();
    // Replacements run in order on the same text, so a later one also sees what earlier ones put
    // in.
    for (const auto& [shipped, replacement] : replacements) {
        size_t at = text.find(shipped);
        EXPECT_NE(at, std::string::npos) << shipped << " is not in " << file;
        // The search resumes behind the inserted text, so replacing "a" with "aa" everywhere still
        // ends.
        for (; at != std::string::npos;
             at = everywhere ? text.find(shipped, at + replacement.size()) : std::string::npos)
            text.replace(at, shipped.size(), replacement);
    }
    std::ofstream(path) << text;
    platform::Package::setRoot(_folder.path());
}

PackageCopy::~PackageCopy() { platform::Package::setRoot(_previousRoot); }

}  // namespace testing_support
