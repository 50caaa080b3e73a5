#pragma once

#include "DesktopOptions.hpp"

#include <filesystem>
#include <memory>

// A journey saves a measure of a recording: unless a storage folder is named (TEMBREL_STORAGE_DIR), it
// keeps its database in a temporary folder of its own, so that the recording's measure never lands in
// the user's history. The folder is the storage folder while this object lives, and goes with it,
// however the run ends: after the journey, or when it cannot even start.
class JourneyStorage {
public:
    // None when the run is no journey or names its storage folder; PlatformError when no folder can be
    // made.
    static std::unique_ptr<JourneyStorage> makeFor(const DesktopOptions& options);
    ~JourneyStorage();
    JourneyStorage(const JourneyStorage&) = delete;
    JourneyStorage& operator=(const JourneyStorage&) = delete;

    const std::filesystem::path& folder() const { return _folder; }

private:
    explicit JourneyStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::filesystem::path _folder;
};
