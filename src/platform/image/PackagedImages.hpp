#pragma once

#include "platform/render/BitmapData.hpp"

#include <memory>
#include <string>

namespace platform {

// The pictures of the application package, each file read and decoded once and kept for the whole
// run, so that every page showing it shares one picture. Loop thread only.
class PackagedImages {
public:
    PackagedImages() = delete;

    // The PNG picture at a path from the package root (a leading "/" stands for the root). nullptr
    // when the file is missing, unreadable or no picture: the reason is traced the first time only,
    // and the file is not tried again.
    static std::shared_ptr<BitmapData> load(const std::string& path);

    // Forgets every picture and failure (for tests).
    static void reset();
};

}  // namespace platform
