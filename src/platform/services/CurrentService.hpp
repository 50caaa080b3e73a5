#pragma once

#include "platform/files/PlatformError.hpp"

namespace platform {

// Makes a platform service "current" for as long as it lives, like the runtime: constructing one
// makes it current, destroying it gives back the one that was current before. The application
// installs its backends in main(), tests and headless tools their stand-ins.
template <class Service>
class CurrentService {
public:
    CurrentService(const CurrentService&) = delete;
    CurrentService& operator=(const CurrentService&) = delete;

    // PlatformError when none is installed.
    static Service& current() {
        if (!_current) throw PlatformError(Service::SERVICE_NAME + std::string(" is not installed"));
        return static_cast<Service&>(*_current);
    }
    static bool hasCurrent() { return _current != nullptr; }

protected:
    CurrentService() : _previous(_current) { _current = this; }
    ~CurrentService() { _current = _previous; }

private:
    static inline CurrentService* _current = nullptr;
    CurrentService* _previous;
};

}  // namespace platform
