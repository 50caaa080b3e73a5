/*
 * The constructor notes the path's mode and takes write access away, through the mode bits or, for
 * root, the immutable attribute; the destructor undoes it only if that succeeded.
 */
#include "support/ReadOnlyPath.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

ReadOnlyPath::ReadOnlyPath(std::filesystem::path path) : _path(std::move(path)), _asRoot(::geteuid() == 0) {
    struct stat status {};
    // A path that cannot be examined leaves _made false, so the destructor touches nothing.
    if (::stat(_path.c_str(), &status) != 0) return;
    _mode = status.st_mode & 07777;
    _made = _asRoot ? setImmutable(true) : ::chmod(_path.c_str(), _mode & ~0222) == 0;
}

ReadOnlyPath::~ReadOnlyPath() {
    if (!_made) return;
    if (_asRoot)
        setImmutable(false);
    else
        ::chmod(_path.c_str(), _mode);
}

bool ReadOnlyPath::setImmutable(bool on) const {
    const int descriptor = ::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;  // the kernel reads and writes an int, whatever the request's declared type
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    // Starts from the flags just read, so that the path's other attributes survive.
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(descriptor);
    return done;
}

}  // namespace testing_support
