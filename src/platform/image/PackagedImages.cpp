/*
 * Loads pictures through a map that lives as long as the process and is keyed by path without its
 * leading slash. Successes and failures are both stored, so each path is read once until reset.
 */
#include "platform/image/PackagedImages.hpp"

#include "platform/image/PngCodec.hpp"
#include "platform/package/Package.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/xml/TextUtils.hpp"

#include <map>

namespace platform {

namespace {
// A failed path keeps nullptr.
std::map<std::string, std::shared_ptr<BitmapData>>& loaded() {
    static std::map<std::string, std::shared_ptr<BitmapData>> pictures;
    return pictures;
}
}  // namespace

std::shared_ptr<BitmapData> PackagedImages::load(const std::string& path) {
    // "/a.png" and "a.png" share one entry.
    const std::string relative = path.starts_with('/') ? path.substr(1) : path;
    auto& pictures = loaded();
    // A stored nullptr is returned too, which prevents a second trace.
    if (const auto known = pictures.find(relative); known != pictures.end()) return known->second;
    std::shared_ptr<BitmapData> picture;
    try {
        picture = PngCodec::decode(Package::readFile(relative, Package::MAXIMUM_PICTURE_BYTES));
    } catch (const PlatformError& error) {
        Trace::error("picture " + escaped(path) + " not shown: " + error.what());
    }
    pictures.emplace(relative, picture);
    return picture;
}

void PackagedImages::reset() { loaded().clear(); }

}  // namespace platform
