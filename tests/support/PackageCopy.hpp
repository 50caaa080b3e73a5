#pragma once

#include "support/TempDir.hpp"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The application package copied to a folder of its own, with texts of one of its files replaced, as the
// package root while it lives; the root before comes back after. A text to replace that the file does not
// hold fails the test.
class PackageCopy {
public:
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    // Each replacement's first occurrence in the packaged file, or every one with `everywhere`.
    PackageCopy(const std::string& file, const Replacements& replacements, bool everywhere = false);
    ~PackageCopy();
    PackageCopy(const PackageCopy&) = delete;
    PackageCopy& operator=(const PackageCopy&) = delete;

private:
    std::filesystem::path _previousRoot;
    TempDir _folder;
};

}  // namespace testing_support
