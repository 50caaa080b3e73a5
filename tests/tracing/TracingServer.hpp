#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tracing_tests {

// A tracing service on 127.0.0.1 for one test: it records every request (path and form fields) and
// answers each path with the body set for it ("" by default) or a redirect, or, for a path set to
// hang, holds the answer back until the server goes.
class TracingServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> fields;
    };

    TracingServer();
    ~TracingServer();

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void answer(const std::string& path, const std::string& body, int status = 200);
    // Answers the path with a redirect of that status to the location.
    void redirect(const std::string& path, int status, const std::string& location);
    void hang(const std::string& path);
    std::vector<Request> requests() const;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
    std::vector<Request> _requests;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::map<std::string, std::string> _locations;
    std::map<std::string, bool> _hanging;
};

}  // namespace tracing_tests
