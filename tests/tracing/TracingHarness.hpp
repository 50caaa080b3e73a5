#pragma once

#include "TracingServer.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tracing_tests {

// A configured application on a virtual loop, with a tracing service on 127.0.0.1: a copy of the
// shipped package whose sensor section switches tracing on (or not) with the given URL, a phone
// speaking `language`, the technical texts of errors shown, and the pop-ups and error traces recorded. The static
// configurations and the tracing client are reset before and after.
class TracingHarness : public ::testing::Test {
protected:
    TracingHarness();
    ~TracingHarness() override;

    // Sets the configuration up; by default with tracing on and the test server's URL.
    void configure(bool tracingEnabled = true, const std::string& url = "", const std::string& language = "fr");
    // Runs the loop, in real time too since the answers come from another thread, until `done` or 10 s.
    void waitFor(const std::function<bool()>& done);
    // Waits until the server has received `count` requests, then for the loop to settle.
    std::vector<TracingServer::Request> waitForRequests(size_t count);

    platform::VirtualRuntime runtime;
    testing_support::TempDir package;
    testing_support::PopUpRecorder popUps;
    TracingServer server;
    std::vector<std::string> errorTraces;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace tracing_tests
