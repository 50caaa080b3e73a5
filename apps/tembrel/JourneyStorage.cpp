/*
 * Gives a journey run a temporary storage folder that lasts as long as the object returned.
 */
#include "JourneyStorage.hpp"

#include "platform/package/Package.hpp"
#include "platform/storage/StorageDirectory.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

std::unique_ptr<JourneyStorage> JourneyStorage::makeFor(const DesktopOptions& options) {
    const char* named = std::getenv("TEMBREL_STORAGE_DIR");
    // A journey needs both a recording and a screenshot folder. A variable set to an empty value
    // counts as not set.
    if (!options.screenshotDir || !options.csvPath || (named && *named)) return nullptr;
    std::error_code failure;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(failure);
    if (failure) throw platform::PlatformError("no temporary folder for the journey's storage: " + failure.message());
    // mkdtemp replaces the six X in place with a unique ending and creates the folder, so it needs
    // a writable string.
    std::string folder = (temporary / "tembrel-journey-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw platform::PlatformError("cannot create a storage folder for the journey in " + temporary.string());
    platform::StorageDirectory::setPath(folder);
    return std::unique_ptr<JourneyStorage>(new JourneyStorage(folder));
}

JourneyStorage::~JourneyStorage() {
    // Storage is pointed away from the folder before it is deleted. The error_code overload keeps
    // a failed removal from throwing out of the destructor.
    platform::StorageDirectory::setPath(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}
