#include "platform/package/Package.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

namespace platform {

namespace {
std::optional<std::filesystem::path>& configuredRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path executableDirectory() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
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
    if (relativePath.find('\0') != std::string::npos) throw PlatformError("package path holds a NUL byte");
    std::filesystem::path path(relativePath);
    if (path.is_absolute() || relativePath.front() == '/' || relativePath.front() == '\\')
        throw PlatformError("absolute path refused in the package: " + relativePath);
    for (const auto& segment : path)
        if (segment == "..") throw PlatformError("'..' refused in a package path: " + relativePath);
    return root() / path;
}

std::string Package::readFile(const std::string& relativePath) {
    const auto path = resolve(relativePath);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) throw PlatformError("not a file: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlatformError("cannot open " + path.string() + ": " + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw PlatformError("cannot read " + path.string());
    return content.str();
}

}  // namespace platform
