/*
 * Decides when to ask the user for a rating, by counting successful and failed attempts in the
 * settings model. Five successes with fewer than two failures show the box, and a second failure
 * starts both counts afresh. The answers arrive later as dialog events and set the flags that
 * userHasAnswered() checks before each step.
 */
#include "helpers/RatePrompt.hpp"

#include "helpers/LinkOpener.hpp"
#include "models/persitent/SettingsModel.hpp"
#include "platform/services/RateDialog.hpp"

namespace {
constexpr int SUCCESSES_BEFORE_RATE = 5;
constexpr int FAILURES_THAT_RESET = 2;
}  // namespace

RatePrompt::RatePrompt(platform::XmlElement rateBoxTranslation) : _rateBoxTranslation(rateBoxTranslation) {}

bool RatePrompt::userHasAnswered() const {
    const auto& settings = SettingsModel::getInstance().settingsVO();
    // Missing settings count as answered, which also lets the steps below dereference settingsVO()
    // after this check.
    return !settings || settings->userDeclineRate || settings->userAlreadyRate;
}

void RatePrompt::successStep() {
    if (userHasAnswered()) return;
    auto& model = SettingsModel::getInstance();
    model.addSuccessAttemptBeforeRate();
    const auto& settings = *model.settingsVO();
    // The success just added is included, so the box appears on the fifth one. A single failure
    // among them doesn't prevent it.
    if (settings.successAttemptBeforeRate >= SUCCESSES_BEFORE_RATE &&
        settings.failAttemptBeforeRate < FAILURES_THAT_RESET) {
        showRateBox();
        model.resetSuccessAttemptBeforeRate();
        model.resetFailAttemptBeforeRate();
    }
}

void RatePrompt::failureStep() {
    if (userHasAnswered()) return;
    auto& model = SettingsModel::getInstance();
    model.addFailAttemptBeforeRate();
    // The failures need not follow each other, as a success doesn't clear their count. After four
    // successes and a second failure both counts are 0, and five new successes are needed.
    if (model.settingsVO()->failAttemptBeforeRate >= FAILURES_THAT_RESET) {
        model.resetSuccessAttemptBeforeRate();
        model.resetFailAttemptBeforeRate();
    }
}

void RatePrompt::showRateBox() {
    auto& dialog = platform::RateDialog::current();
    dialog.show({_rateBoxTranslation.child("title").text(), _rateBoxTranslation.child("message").text(),
                 _rateBoxTranslation.child("rateLabel").text(), _rateBoxTranslation.child("declineLabel").text(),
                 _rateBoxTranslation.child("laterLabel").text()});
    // The user counts as having rated as soon as the box is shown, and the listeners below take
    // this back for the other outcomes. Without one of those events the flag stays set and the box
    // isn't shown again.
    SettingsModel::getInstance().updateUserAlreadyRate(true);
    // Registering again changes nothing; the listeners end with the prompt.
    dialog.addEventListener(platform::RateDialog::LATER, this, &RatePrompt::onSelectLater);
    dialog.addEventListener(platform::RateDialog::DISMISSED, this, &RatePrompt::onSelectLater);
    dialog.addEventListener(platform::RateDialog::DECLINE, this, &RatePrompt::onDecline);
    dialog.addEventListener(platform::RateDialog::STORE_NOT_OPENED, this, &RatePrompt::onStoreNotOpened);
}

void RatePrompt::onSelectLater(const platform::Event&) { SettingsModel::getInstance().updateUserAlreadyRate(false); }

void RatePrompt::onDecline(const platform::Event&) {
    auto& model = SettingsModel::getInstance();
    // The rated flag is taken back because the user didn't rate, but the declined flag keeps
    // userHasAnswered() true, so the question isn't repeated.
    model.updateUserAlreadyRate(false);
    model.updateUserDeclineRate(true);
}

// The user did not get to rate: asked again later, as after "Remind me later".
void RatePrompt::onStoreNotOpened(const platform::Event& event) {
    onSelectLater(event);
    LinkOpener::tellNotOpened(platform::RateDialog::current().storePageUrl());
}
