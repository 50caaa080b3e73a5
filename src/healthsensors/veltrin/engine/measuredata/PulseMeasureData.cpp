/*
 * Builds the text listing of one measure by joining the listings of its parts in a fixed order,
 * with a blank line between sections. An optional part that is absent is replaced by a line ending
 * in NULL, so the section order stays the same. Any change of label, order or spacing changes the
 * text that is compared.
 */
#include "healthsensors/veltrin/engine/measuredata/PulseMeasureData.hpp"

#include "framework/healthsensors/pulsesensor/PulseMeasureEndingsEnum.hpp"
#include "framework/healthsensors/pulsesensor/PulseMeasureStatusEnum.hpp"
#include "framework/toolbox/dataprocessing/NumberText.hpp"

std::string PulseMeasureData::toString() const {
    std::string text;
    text += veltrinConfiguration ? *veltrinConfiguration : "Veltrin Configuration: NULL\n";
    text += "\n";
    text += pulseMeasureSettings ? pulseMeasureSettings->toString() : "Pulse Measure Settings: NULL\n";
    text += "\n";
    text +=
        veltrinMeasurementConditions ? veltrinMeasurementConditions->toString() : "Pulse Measure Environment: NULL\n";
    text += "\n";
    text += "------------- Pulse Measure Parameters -------------\n";
    text += "mean FPS: " + NumberText::of(meanFPS) + "\n";
    text += "mean FCR: " + NumberText::of(meanFCR) + "\n";
    // Buffers are listed by length alone, so two measures whose records differ but are equally
    // many give the same lines here.
    text += "signalsBuffer Length: " + std::to_string(signalsBuffer.size()) + "\n";
    text += "pulseSignalBuffer Length: " + std::to_string(pulseSignalBuffer.size()) + "\n";
    text += "measureEndingType: " + PulseMeasureEndingsEnum::toString(measureEndingType) + "\n";
    text += "measure status: " + PulseMeasureStatusEnum::toString(measureStatus) + "\n";
    text += "\n";
    text += pulseMeasureResult ? pulseMeasureResult->toString() : "Pulse Measure Result: NULL\n";
    text += "\n";
    text += std::string(52, '-') + "\n";
    return text;
}
