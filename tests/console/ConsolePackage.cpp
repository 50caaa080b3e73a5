/*
 * Copies the current package root into a temporary folder and makes the copy the root, so that
 * edits never reach the shipped files.
 */
#include "ConsolePackage.hpp"

#include "platform/package/Package.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace console_tests {

ConsolePackage::ConsolePackage() : _previousRoot(platform::Package::root()) {
    std::filesystem::copy(_previousRoot, _folder.path(), std::filesystem::copy_options::recursive);
    platform::Package::setRoot(_folder.path());
}

// Runs before the folder member is destroyed, so the root is back in place by then.
ConsolePackage::~ConsolePackage() { platform::Package::setRoot(_previousRoot); }

std::string ConsolePackage::read(const std::string& relativePath) const {
    std::ifstream in(_folder.path() / relativePath, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void ConsolePackage::write(const std::string& relativePath, const std::string& content) const {
    _folder.write(relativePath, content);
}

void ConsolePackage::edit(const std::string& relativePath, const std::string& from, const std::string& to) const {
    auto content = read(relativePath);
    const auto at = content.find(from);
    // A missing text ends the edit before anything is written, but the calling test goes on.
    ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << relativePath;
    content.replace(at, from.size(), to);
    write(relativePath, content);
}

}  // namespace console_tests
