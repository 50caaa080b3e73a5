#pragma once

#include "ConsolePackage.hpp"
#include "support/PopUpRecorder.hpp"

#include "platform/runtime/VirtualRuntime.hpp"

#include <memory>
#include <string>
#include <vector>

class VeltrinMobileConsole;

namespace console_tests {

// What a console runs on in a test: a virtual loop, a copy of the shipped package, the configuration
// set up from it on an English phone, and records of the pop-ups, of the packaged files read and of
// the events the console sends on itself. The static configurations are reset before and after.
class ConsoleHarness {
public:
    ConsoleHarness();
    ~ConsoleHarness();
    ConsoleHarness(const ConsoleHarness&) = delete;
    ConsoleHarness& operator=(const ConsoleHarness&) = delete;

    // Sets the configuration up from the package as it stands.
    void setUpConfiguration();
    // A console made with the configured file names; its loading has not run yet.
    std::shared_ptr<VeltrinMobileConsole> makeConsole();
    // Runs the loop until nothing is due now.
    void settle() { runtime.runUntilIdle(); }

    // The packaged files read since the configuration was set up, in order.
    std::vector<std::string> consoleFilesRead() const;
    // The technical error texts shown in pop-ups so far.
    std::vector<std::string> errorsShown() const { return popUps.shownBodies(); }
    // The console's own events so far, in order.
    const std::vector<std::string>& consoleEvents() const { return _consoleEvents; }

    platform::VirtualRuntime runtime;
    ConsolePackage package;
    testing_support::PopUpRecorder popUps;

private:
    std::vector<std::string> _traceLines;
    size_t _configurationTraceLines = 0;
    std::vector<std::string> _consoleEvents;
};

}  // namespace console_tests
