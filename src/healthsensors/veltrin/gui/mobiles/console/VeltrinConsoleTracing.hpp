#pragma once

#include "platform/events/Event.hpp"
#include "platform/events/ListenerOwner.hpp"

#include <functional>

class HttpClient;

// The console's wait for an answer of the measure tracing service. A wait ends with the request's
// answer or with its failure, whichever comes (the HTTP client's time-out bounds both), and then runs
// its continuation once. A dropped wait (a reset) ignores a late answer.
class VeltrinConsoleTracing : public platform::ListenerOwner {
public:
    VeltrinConsoleTracing() = default;
    ~VeltrinConsoleTracing();
    VeltrinConsoleTracing(const VeltrinConsoleTracing&) = delete;
    VeltrinConsoleTracing& operator=(const VeltrinConsoleTracing&) = delete;

    // Whether the tracing client reports measures: it is set up and its session is open.
    static bool reportsMeasures();
    // Whether a session can be asked for.
    static bool isSetUp();

    // Replaces any wait in progress. Without a request, `then` runs at once.
    void awaitAnswer(HttpClient* request, std::function<void()> then);
    void drop();
    bool waiting() const { return _request != nullptr; }

private:
    void onAnswer(const platform::Event&);

    HttpClient* _request = nullptr;
    std::function<void()> _then;
};
