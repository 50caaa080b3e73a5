/*
 * Gives a test a private package folder whose files it can change while the shipped ones stay
 * untouched. The constructor copies the files and then redirects the process-wide package root,
 * which the destructor puts back. Since each fixture remembers the root it found, overlapping
 * fixtures must end in reverse order of creation.
 */
#include "PackageFixture.hpp"

#include "platform/package/Package.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace config_tests {

PackageFixture::PackageFixture() : _previousRoot(platform::Package::root()) {
    const auto shipped = _previousRoot;
    std::filesystem::copy_file(shipped / "Tembrel_config.xml", _folder.path() / "Tembrel_config.xml");
    std::filesystem::create_directories(_folder.path() / "languages");
    // Other files in the languages folder are left out, so code reading one of them through this
    // root will not find it.
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "languages")) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("MobileApps_") || name.starts_with("Tembrel_"))
            std::filesystem::copy_file(entry.path(), _folder.path() / "languages" / name);
    }
    // Comes last: if a copy throws, the destructor does not run, and the root must still be the
    // old one.
    platform::Package::setRoot(_folder.path());
}

PackageFixture::~PackageFixture() { platform::Package::setRoot(_previousRoot); }

std::string PackageFixture::read(const std::string& relativePath) const {
    std::ifstream in(_folder.path() / relativePath, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void PackageFixture::write(const std::string& relativePath, const std::string& content) const {
    _folder.write(relativePath, content);
}

void PackageFixture::remove(const std::string& relativePath) const {
    std::filesystem::remove(_folder.path() / relativePath);
}

void PackageFixture::edit(const std::string& relativePath, const std::string& from, const std::string& to) const {
    auto content = read(relativePath);
    const auto at = content.find(from);
    // The assertion leaves only this function; the calling test is marked failed but carries on
    // with the file unchanged.
    ASSERT_NE(at, std::string::npos) << "'" << from << "' is not in " << relativePath;
    content.replace(at, from.size(), to);
    write(relativePath, content);
}

}  // namespace config_tests
