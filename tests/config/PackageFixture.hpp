#pragma once

#include "support/TempDir.hpp"

#include <filesystem>
#include <string>

namespace config_tests {

// A package folder of its own, holding copies of the shipped configuration and translation files,
// installed as the package root while it lives.
class PackageFixture {
public:
    PackageFixture();
    ~PackageFixture();

    // Replaces the first occurrence of `from` in a packaged file; the test fails when it is absent.
    void edit(const std::string& relativePath, const std::string& from, const std::string& to) const;
    void write(const std::string& relativePath, const std::string& content) const;
    void remove(const std::string& relativePath) const;
    std::string read(const std::string& relativePath) const;
    const std::filesystem::path& root() const { return _folder.path(); }
    // The application package itself, as the program ships it.
    const std::filesystem::path& shippedRoot() const { return _previousRoot; }

private:
    testing_support::TempDir _folder;
    std::filesystem::path _previousRoot;
};

}  // namespace config_tests
