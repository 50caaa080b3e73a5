#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh folder of its own for one test, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // Writes a file below the folder, creating its parent folders.
    std::filesystem::path write(const std::string& relativePath, const std::string& content) const;

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
