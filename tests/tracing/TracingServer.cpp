/*
 * Runs an HTTP server on its own thread and answers each POST from tables that the test fills in
 * through the other methods. The handler and the test share those tables, the recorded requests
 * and _stopping under _mutex. The answer is looked up anew for each request, so a test can change
 * it between two of them.
 */
#include "TracingServer.hpp"

#include <stdexcept>

namespace tracing_tests {

TracingServer::TracingServer() {
    _server.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        Request recorded{request.path, {}};
        for (const auto& [name, value] : request.params) recorded.fields[name] = value;
        _requests.push_back(std::move(recorded));
        // The request is recorded before this wait, so a test sees even one that hangs. Waiting
        // gives up the mutex, so requests() and other paths go on meanwhile.
        if (_hanging[request.path]) _released.wait(lock, [this] { return _stopping; });
        const auto found = _answers.find(request.path);
        const auto& [status, body] = found == _answers.end() ? std::pair<int, std::string>{200, ""} : found->second;
        response.status = status;
        response.set_content(body, "application/x-www-form-urlencoded");
        if (const auto location = _locations.find(request.path); location != _locations.end())
            response.set_header("Location", location->second);
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the tracing test server cannot bind to 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
}

TracingServer::~TracingServer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Must come before the stop and the join: a handler still waiting would keep the server's
    // thread from ending.
    _released.notify_all();
    _server.stop();
    _thread.join();
}

void TracingServer::answer(const std::string& path, const std::string& body, int status) {
    std::lock_guard lock(_mutex);
    _answers[path] = {status, body};
}

void TracingServer::redirect(const std::string& path, int status, const std::string& location) {
    std::lock_guard lock(_mutex);
    _answers[path] = {status, ""};
    _locations[path] = location;
}

void TracingServer::hang(const std::string& path) {
    std::lock_guard lock(_mutex);
    _hanging[path] = true;
}

std::vector<TracingServer::Request> TracingServer::requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

}  // namespace tracing_tests
