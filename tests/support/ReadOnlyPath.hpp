#pragma once

#include <sys/types.h>

#include <filesystem>

namespace testing_support {

// Makes a file or a folder read-only to this process until the end, then as it was. Permissions do
// not stop root, whom the tests may run as: there the immutable attribute does it, which a file
// system without it (tmpfs, overlay) refuses; made() then tells that nothing was changed.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(std::filesystem::path path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    bool made() const { return _made; }

private:
    bool setImmutable(bool on) const;

    const std::filesystem::path _path;
    const bool _asRoot;
    mode_t _mode = 0;
    bool _made = false;
};

}  // namespace testing_support
