#pragma once

#include "platform/display/TextFormat.hpp"

#include <memory>
#include <span>

class LinearGauge;

namespace platform {
class DisplayObjectContainer;
}

// One heart rate on a horizontal colour gauge, in one of three set-ups: neutral (-1: a white bar,
// no labels, no pointer), resting (HRTypeEnum::RESTING: 40 to 90 with the six resting categories)
// and training (HRTypeEnum::TRAINING: from the caller's minimum to the maximum with the five zones).
// A gauge serves one display: callers clear it and build a new one for the next value.
class HRLinearGauge {
public:
    // The gauge takes the container's present size and adds itself to it at once. min and max are
    // read by the training set-up only. Any other type makes no gauge, and then nothing is drawn.
    HRLinearGauge(const std::shared_ptr<platform::DisplayObjectContainer>& container, int type, int min = -1,
                  int max = -1);
    ~HRLinearGauge();
    HRLinearGauge(const HRLinearGauge&) = delete;
    HRLinearGauge& operator=(const HRLinearGauge&) = delete;

    // The five resting bounds, or the four zone bounds, and the value the pointer slides to; the
    // neutral set-up ignores both. Bands and labels are kept within the range.
    void drawAndSetValue(std::span<const int> bounds = {}, int value = -1);
    // Takes the gauge out of its container for good.
    void clear();

    // Where the training scale starts: half-way from the resting rate (-1: none) to the maximum,
    // truncated; half the maximum when there is no resting rate, or when a fixed resting rate at or
    // above the maximum would put the start past the end.
    static int trainingMinValue(int max, int rest);

    const std::shared_ptr<LinearGauge>& linearGauge() const { return _linearGauge; }

private:
    void addBands(std::span<const int> bounds, std::span<const uint32_t> colours);

    std::shared_ptr<LinearGauge> _linearGauge;
    int _minValue = 0;
    int _maxValue = 0;
    int _type;
    platform::TextFormat _gaugeAxisTextFormat;
};
