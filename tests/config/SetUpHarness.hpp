#pragma once

#include "PackageFixture.hpp"
#include "support/PopUpRecorder.hpp"

#include "platform/runtime/VirtualRuntime.hpp"

#include <string>
#include <vector>

namespace config_tests {

// Everything a configuration set-up runs on: a virtual loop, a package folder of copies of the
// shipped files, a phone speaking `language`, a record of the pop-ups, of the files read and of the
// events sent on the stage. The static configurations are reset before and after.
class SetUpHarness {
public:
    explicit SetUpHarness(const std::string& language = "en");
    ~SetUpHarness();

    // Runs the loop until nothing is left to do.
    void settle() { runtime.runUntilIdle(); }

    // The packaged files read so far, in order.
    std::vector<std::string> filesRead() const;
    // The events of these types sent on the stage so far, in order.
    const std::vector<std::string>& stageEvents() const { return _stageEvents; }
    // The technical error texts shown in pop-ups so far.
    std::vector<std::string> errorsShown() const { return popUps.shownBodies(); }

    platform::VirtualRuntime runtime;
    PackageFixture package;
    testing_support::PopUpRecorder popUps;

private:
    std::vector<std::string> _traceLines;
    std::vector<std::string> _stageEvents;
};

}  // namespace config_tests
