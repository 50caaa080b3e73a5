#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace platform {
class VirtualRuntime;
}

namespace config_tests {

// A real HTTP server on 127.0.0.1, on a free port, serving from its own thread while it lives.
class LocalHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LocalHttpServer();
    ~LocalHttpServer();

    void onPost(const std::string& path, Handler handler);
    void onGet(const std::string& path, Handler handler);
    void start();

    std::string url(const std::string& path) const;
    int requestsServed() const { return _served; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _served{0};
};

// A port on 127.0.0.1 that accepts connections and never answers, and one that refuses them.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    std::string url() const;

private:
    int _port = 0;  // before _socket, which sets it
    int _socket = -1;
};
std::string refusingUrl();

// Runs the loop, waiting in real time for the worker threads' notices, until the condition holds or
// the limit has passed; whether it holds.
bool runUntil(platform::VirtualRuntime& runtime, const std::function<bool()>& condition, int limitMs = 10000);

}  // namespace config_tests
