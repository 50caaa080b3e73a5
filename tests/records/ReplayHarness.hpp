#pragma once

#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/dialogs/ScriptedFileDialogs.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace records_tests {

// Measures recorded from a synthetic fingertip and replayed, on a virtual runtime whose file dialogs
// answer from a script, in a folder of the test's own.
class ReplayHarness : public ::testing::Test {
protected:
    ReplayHarness();

    struct Recording {
        int endState = 0;
        int status = 0;
        std::string listing;
    };
    // A measure in the record mode, its save dialog answered with `file` (none: cancelled).
    Recording record(const platform::SyntheticCamera::Settings& camera, uint32_t durationS, bool smart,
                     const std::optional<std::filesystem::path>& file);
    // An engine in the play mode, its open dialog answered with `file`, after loading.
    std::unique_ptr<Veltrin> loadForReplay(const std::optional<std::filesystem::path>& file);
    // Replays the loaded record to its end (or until the replay stops without ending).
    void replay(Veltrin& engine);

    platform::VirtualRuntime runtime;
    platform::ScriptedFileDialogs dialogs;
    testing_support::TempDir dir;
    testing_support::PopUpRecorder popUps;
    // The events of the play-mode engine, in order.
    std::vector<std::string> events;
};

}  // namespace records_tests
