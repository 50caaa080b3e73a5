#pragma once

#include "platform/events/ListenerOwner.hpp"
#include "platform/xml/XmlElement.hpp"

namespace platform {
class Event;
}

// The "rate this application" prompt after measures, counted in the settings row: five valid measures
// with fewer than two failed ones since the last reset show the dialog; two failures wipe the count.
// Nothing is counted once the user has rated or declined. "Remind me later", or the dialog dismissed,
// starts the count again, as does a store page that no browser could open (the user is told so);
// declining ends the prompts for good. The counters change in memory at once
// (SettingsModel), which the next measure reads whether or not they are written yet.
class RatePrompt : public platform::ListenerOwner {
public:
    // The "rateBox" texts of the application translations. The settings row must be loaded.
    explicit RatePrompt(platform::XmlElement rateBoxTranslation);
    RatePrompt(const RatePrompt&) = delete;
    RatePrompt& operator=(const RatePrompt&) = delete;

    // After a valid measure; shows the dialog when its time has come.
    void successStep();
    // After a failed or non-valid measure.
    void failureStep();

private:
    bool userHasAnswered() const;
    void showRateBox();
    void onSelectLater(const platform::Event& event);
    void onDecline(const platform::Event& event);
    void onStoreNotOpened(const platform::Event& event);

    platform::XmlElement _rateBoxTranslation;
};
