/*
 * Chooses and joins the translated texts that explain a failed measure. The ending and status are
 * first reduced to an error id, which selects the error message; recorded warnings then add their
 * lines and take over the advice.
 */
#include "helpers/NonValidResultTexts.hpp"

#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"

namespace {

const std::string bullet = "\u2022 ";

std::string adviceOf(const platform::XmlElement& message) {
    const auto advice = message.child("advice");
    return advice.attribute("prefix") + advice.text();
}

}  // namespace

// The two timeouts decide on their own; the status matters only for the motion ending.
std::string NonValidResultTexts::errorMessageId(int endingType, int measureStatus) {
    if (endingType == PulseMeasureEndingsEnum::FINGER_DETECTION_TIMEOUT) return "fingerDetectionFailure";
    if (endingType == PulseMeasureEndingsEnum::CALIBRATION_TIMEOUT) return "calibrationFailure";
    if (endingType == PulseMeasureEndingsEnum::FINGER_MOTION_DURING_RUNNING &&
        (measureStatus == PulseMeasureStatusEnum::FAILED || measureStatus == PulseMeasureStatusEnum::FINISHED_NONVALID))
        return "fingerRemovalFailure";
    return "meanPulseCalculationFailure";
}

NonValidResultTexts NonValidResultTexts::compose(const platform::XmlElement& consoleTranslations, int endingType,
                                                 int measureStatus, const std::vector<Message>& warnings) {
    const auto page = consoleTranslations.children("page").withAttribute("id", "nonValidResult").first();
    const auto errors = page.child("errorMessages");
    const auto warningMessages = page.child("warningMessages");

    NonValidResultTexts texts;
    texts.mainTitle = page.child("h1").text();
    texts.warningTitle = page.child("h2").text();
    texts.advice2Text = page.child("p2").text();

    const auto errorId = errorMessageId(endingType, measureStatus);
    const auto error = errors.children("message").withAttribute("id", errorId).first();
    // The line for the error always comes first, whether or not warnings follow.
    texts.warningText = bullet + errors.attribute("prefix") + error.child("body").text() + "\n";
    if (warnings.empty()) {
        texts.adviceText = adviceOf(error);
        if (errorId == "fingerRemovalFailure") texts.advice2Text.clear();
        return texts;
    }

    // The list is not empty at this point, so front() is valid, and the pointer stays valid
    // because the list isn't changed.
    const Message* mostTelling = &warnings.front();
    for (const auto& warning : warnings) {
        texts.warningText += bullet + warningMessages.attribute("prefix") + warning.body() + "\n";
        // The strict comparison keeps the earlier of two equals: with priorities 2, 5, 5 the
        // second warning wins.
        if (warning.priority() > mostTelling->priority()) mostTelling = &warning;
    }
    // A warning's line uses the body recorded with it, while its advice is looked up in the
    // translations by id. The two therefore come from different sources.
    texts.adviceText = adviceOf(warningMessages.children("message").withAttribute("id", mostTelling->id()).first());
    if (mostTelling->id() == "lowFrameRate") texts.advice2Text.clear();
    return texts;
}
