/*
 * Lowers the process's file size limit for the life of an object, after saving what the destructor
 * puts back.
 */
#include "support/FileSizeLimit.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // The signal is ignored before the limit drops, so no write in between can end the process.
    if (::getrlimit(RLIMIT_FSIZE, &_previous) != 0 || ::sigaction(SIGXFSZ, &ignore, &_previousAction) != 0)
        throw std::runtime_error(std::string("cannot limit the file size: ") + std::strerror(errno));
    rlimit limited = _previous;
    // Only the soft limit changes; with the hard one untouched, raising it again needs no
    // privilege.
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        ::sigaction(SIGXFSZ, &_previousAction, nullptr);
        throw std::runtime_error(std::string("cannot limit the file size: ") + std::strerror(errno));
    }
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &_previous);
    ::sigaction(SIGXFSZ, &_previousAction, nullptr);
}

}  // namespace testing_support
