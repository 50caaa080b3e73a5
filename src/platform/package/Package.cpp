/*
 * Finds the folder of the package and reads files below it by relative path. The root is worked
 * out again on each call: a set root comes first, then the environment variable, then an assets
 * folder beside the executable, then the source folder if one was compiled in. Reads pass through
 * resolve(), which refuses paths by their text alone.
 */
#include "platform/package/Package.hpp"

#include "platform/files/RegularFile.hpp"
#include "platform/xml/TextUtils.hpp"

#include <cstdlib>
#include <optional>

namespace platform {

namespace {
// A function-local static is built on first use, so setRoot() works even during the start-up of
// other statics.
std::optional<std::filesystem::path>& configuredRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path executableDirectory() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // On failure the path is empty, which turns the folder tried by root() into a relative
    // "assets".
    return error ? std::filesystem::path() : self.parent_path();
}
}  // namespace

std::filesystem::path Package::root() {
    if (configuredRoot()) return *configuredRoot();
    if (const char* fromEnvironment = std::getenv("TEMBREL_PACKAGE_ROOT"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    auto besideExecutable = executableDirectory() / "assets";
    std::error_code error;
    if (std::filesystem::is_directory(besideExecutable, error)) return besideExecutable;
#ifdef TEMBREL_PACKAGE_SOURCE_ROOT
    return TEMBREL_PACKAGE_SOURCE_ROOT;
#else
    return besideExecutable;
#endif
}

void Package::setRoot(const std::filesystem::path& root) { configuredRoot() = root; }

std::filesystem::path Package::resolve(const std::string& relativePath) {
    if (relativePath.empty()) throw PlatformError("empty package path");
    // The system's file calls stop at a NUL, so they would open a shorter path than the one
    // checked.
    if (relativePath.find('\0') != std::string::npos) throw PlatformError("package path holds a NUL byte");
    std::filesystem::path path(relativePath);
    if (path.is_absolute() || relativePath.front() == '/' || relativePath.front() == '\\')
        throw PlatformError("absolute path refused in the package: " + escaped(relativePath));
    // Whole segments are compared: "a/../b" is refused, while "a/..b" passes.
    for (const auto& segment : path)
        if (segment == "..") throw PlatformError("'..' refused in a package path: " + escaped(relativePath));
    return root() / path;
}

std::string Package::readFile(const std::string& relativePath, uint64_t maximumBytes) {
    // Outside the try, so a refused path keeps its own message.
    const auto path = resolve(relativePath);
    try {
        return RegularFile::read(path, maximumBytes);
    } catch (const PlatformError& error) {
        throw PlatformError("cannot read " + escaped(path.string()) + ": " + error.what());
    }
}

}  // namespace platform
