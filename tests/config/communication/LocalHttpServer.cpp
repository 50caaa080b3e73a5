/*
 * Serves HTTP on the loopback address from a separate thread, and offers two addresses that give
 * no HTTP answer at all. Handlers are registered first, then start binds a port, and only after
 * that does url give a usable address. Handlers run outside the test's thread, which is why the
 * served count is atomic.
 */
#include "LocalHttpServer.hpp"

#include "platform/runtime/VirtualRuntime.hpp"
#include "support/RunUntilAnswered.hpp"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace config_tests {

LocalHttpServer::LocalHttpServer() : _server(std::make_unique<httplib::Server>()) {
    _server->set_logger([this](const httplib::Request&, const httplib::Response&) { ++_served; });
}

// Stopping makes the listening call return, so it has to come before the join. Without a start
// there is no thread to join.
LocalHttpServer::~LocalHttpServer() {
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

void LocalHttpServer::onPost(const std::string& path, Handler handler) { _server->Post(path, std::move(handler)); }

void LocalHttpServer::onGet(const std::string& path, Handler handler) { _server->Get(path, std::move(handler)); }

// Binding on the caller's thread sets the port before anyone asks for a url and lets a failure
// throw into the test. The wait ends once the server is running.
void LocalHttpServer::start() {
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind a local port");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

namespace {
int boundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system for a free one, and getsockname then tells which it gave.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot bind a local port");
    port = ntohs(address.sin_port);
    return fd;
}
}  // namespace

// The system completes connections into the listen queue although accept is never called, so a
// client connects and then waits.
SilentPort::SilentPort() : _socket(boundSocket(_port)) { ::listen(_socket, 8); }

SilentPort::~SilentPort() { ::close(_socket); }

std::string SilentPort::url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

// The port is closed without ever listening, so connecting to it is refused.
std::string refusingUrl() {
    int port = 0;
    ::close(boundSocket(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

bool runUntil(platform::VirtualRuntime& runtime, const std::function<bool()>& condition, int limitMs) {
    return testing_support::runUntilAnswered(runtime, condition, limitMs);
}

}  // namespace config_tests
