/*
 * Sets up a LinearGauge for one of three types and fills it with colour bands, labels and a
 * pointer. The constructor fixes the range and creates the gauge; drawAndSetValue() then adds the
 * bands for the type, draws and sets the value. An unknown type, or a call of clear(), leaves no
 * gauge, and the drawing and clearing methods then return at once.
 */
#include "helpers/HRLinearGauge.hpp"

#include "framework/gui/linearGauge/LinearGauge.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "models/ApplicationGlobalModel.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr int NEUTRAL = -1;
constexpr std::array<uint32_t, 6> restingColours = {0x33B5E5, 0x99CC00, 0x669900, 0xFFBB33, 0xFF4444, 0xCC0000};
constexpr std::array<uint32_t, 5> trainingColours = {0x6DCAEC, 0x33B5E5, 0x99CC00, 0xFFBB33, 0xFF4444};
constexpr uint32_t pointerColour = 0xCCCCCC;
}  // namespace

HRLinearGauge::HRLinearGauge(const std::shared_ptr<platform::DisplayObjectContainer>& container, int type, int min,
                             int max)
    : _type(type) {
    _gaugeAxisTextFormat.size = 14;
    _gaugeAxisTextFormat.color = 0xFFFFFF;
    _gaugeAxisTextFormat.bold = true;
    // White stays readable on the yellow and light bands within a dark ring.
    _gaugeAxisTextFormat.halo = 0x8C000000;
    if (type == NEUTRAL) {
        _minValue = 0;
        _maxValue = 100;
    } else if (type == HRTypeEnum::RESTING) {
        _minValue = 40;
        _maxValue = 90;
    } else if (type == HRTypeEnum::TRAINING) {
        _minValue = min;
        _maxValue = max;
    } else {
        return;
    }
    _linearGauge = LinearGauge::create(container, _minValue, _maxValue);
    _linearGauge->setSpecialFactor(ApplicationGlobalModel::getInstance().specialDpiFactor());
}

HRLinearGauge::~HRLinearGauge() = default;

int HRLinearGauge::trainingMinValue(int max, int rest) {
    // With max 190 and rest 60 the scale starts at 60 + 130 * 0.5 = 125; without a resting rate it
    // starts at 95.
    if (rest == -1 || rest >= max) return static_cast<int>(max * 0.5);
    return static_cast<int>(rest + (max - rest) * 0.5);
}

// Range ends and bounds together form the band edges, so n bounds give n + 1 bands. On a range of
// 40 to 90, bounds of 55, 60, 65, 70 and 80 give six, from 40-55 to 80-90.
void HRLinearGauge::addBands(std::span<const int> bounds, std::span<const uint32_t> colours) {
    std::vector<int> edges{_minValue};
    edges.insert(edges.end(), bounds.begin(), bounds.end());
    edges.push_back(_maxValue);
    std::vector<int> labels;
    for (size_t index = 0; index + 1 < edges.size() && index < colours.size(); ++index) {
        const int from = std::clamp(edges[index], _minValue, _maxValue);
        const int to = std::clamp(edges[index + 1], _minValue, _maxValue);
        // A band wholly outside the range shrinks to nothing and is skipped. Its colour is skipped
        // with it, so the other bands keep the colours of their own categories.
        if (to > from) _linearGauge->addColorRange(from, to, colours[index]);
    }
    // Labels are taken from the bounds as given, not from the clamped edges, so a bound outside
    // the range gets no label instead of a wrong one at the end.
    for (const int bound : bounds)
        if (bound >= _minValue && bound <= _maxValue) labels.push_back(bound);
    _linearGauge->addAxisWithList(std::move(labels), _gaugeAxisTextFormat, AxisPlacementEnum::INSIDE);
}

void HRLinearGauge::drawAndSetValue(std::span<const int> bounds, int value) {
    if (!_linearGauge) return;
    if (_type == NEUTRAL) {
        _linearGauge->addColorRange(_minValue, _maxValue, 0xFFFFFF);
        _linearGauge->draw();
        return;
    }
    if (_type == HRTypeEnum::RESTING)
        addBands(bounds, restingColours);
    else
        addBands(bounds, trainingColours);
    _linearGauge->draw();
    _linearGauge->setValue(value, pointerColour);
}

void HRLinearGauge::clear() {
    if (!_linearGauge) return;
    // Resetting the pointer alone might not take the gauge off the display, since linearGauge()
    // lets others share it.
    _linearGauge->remove();
    _linearGauge.reset();
}
