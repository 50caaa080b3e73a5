#pragma once

#include "support/TempDir.hpp"

#include <filesystem>
#include <string>

namespace console_tests {

// A copy of the whole shipped application package, installed as the package root while it lives, so
// that a test can spoil one file without touching the others.
class ConsolePackage {
public:
    ConsolePackage();
    ~ConsolePackage();
    ConsolePackage(const ConsolePackage&) = delete;
    ConsolePackage& operator=(const ConsolePackage&) = delete;

    // Replaces the first occurrence of `from` in a packaged file; the test fails when it is absent.
    void edit(const std::string& relativePath, const std::string& from, const std::string& to) const;
    void write(const std::string& relativePath, const std::string& content) const;
    std::string read(const std::string& relativePath) const;

private:
    testing_support::TempDir _folder;
    std::filesystem::path _previousRoot;
};

}  // namespace console_tests
