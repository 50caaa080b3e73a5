#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ScreensFixture.hpp"
#include "models/persitent/PulseMeasureCollection.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/services/RecordingNativeAlert.hpp"
#include "platform/services/ScriptedSocialSharing.hpp"
#include "platform/views/ViewNavigator.hpp"

namespace history_tests {

// The started application of the screens' fixture, with the History tab's view stack on a 320 x 480
// display, the phone's alert dialog and sharing service as recording stand-ins, and the sharing
// manager made.
class HistoryFixture : public ::testing::Test {
protected:
    explicit HistoryFixture(const std::string& language = "en");
    ~HistoryFixture() override;

    // Runs the loop, the database and the layout until nothing is left to do.
    void settle();
    // A press and release at the centre of the component, as the user's tap.
    void tap(const std::shared_ptr<platform::DisplayObject>& target);
    // The same tap, leaving the loop and the database where they are.
    void press(const std::shared_ptr<platform::DisplayObject>& target);
    void pressBackKey();
    // The stored valid measures, newest first.
    const std::vector<PulseMeasureCollection::Record>& storedMeasures() const;

    screens_tests::ScreensFixture app;
    platform::RecordingNativeAlert alert;
    platform::ScriptedSocialSharing sharing;
    std::shared_ptr<platform::DisplayRoot> root;
    std::shared_ptr<platform::ViewNavigator> navigator;
};

}  // namespace history_tests
