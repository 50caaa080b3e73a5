/*
 * Draws a horizontal scale of coloured bands with axis labels and animates a pointer along it. The
 * add methods only record bands and axis choices; draw rebuilds the child sprites, works out the
 * bar's rectangle from the container size and paddings, and paints from it. That rectangle is
 * shared state: positionOf maps values through it for bands, labels and pointer alike, so setValue
 * does nothing until draw has run. Labels are first centred on their values, then separateLabels
 * shifts those that would collide.
 */
#include "framework/gui/linearGauge/LinearGauge.hpp"

#include "framework/toolbox/dataprocessing/NumberText.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <cmath>

using platform::TextField;
using platform::TextFormat;

namespace {
constexpr double POINTER_DELAY_MS = 1000;
constexpr double POINTER_SLIDE_MS = 2000;
}  // namespace

// The gauge is added to the container here because a constructor cannot yet hand out a shared
// pointer to its own object. The private Key keeps outside code from building a gauge without this
// step.
std::shared_ptr<LinearGauge> LinearGauge::create(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                                 int minValue, int maxValue, int orientation) {
    auto gauge = std::make_shared<LinearGauge>(Key{}, container, minValue, maxValue, orientation);
    container->addChild(gauge);
    return gauge;
}

// The range is widened to 64 bits before subtracting, as a scale from -2000000000 to 2000000000
// spans more than an int holds.
LinearGauge::LinearGauge(Key, const std::shared_ptr<platform::DisplayObjectContainer>& container, int minValue,
                         int maxValue, int orientation)
    : _containerWidth(container->width()),
      _containerHeight(container->height()),
      _container(container),
      _orientation(orientation),
      _minValue(minValue),
      _maxValue(maxValue),
      _valueRange(static_cast<int64_t>(maxValue) - minValue),
      _gaugeSprite(addChild(std::make_shared<platform::Sprite>())),
      _pointerSprite(addChild(std::make_shared<platform::Sprite>())) {}

void LinearGauge::addColorRange(int minValue, int maxValue, uint32_t color) {
    _colorRanges.emplace_back(minValue, maxValue, color);
}

void LinearGauge::addAxisWithGap(double gap, const std::optional<TextFormat>& format, int placement) {
    _tickGapValue = gap;
    _tickLabelTextFormat = format;
    _axisPlacement = placement;
    _hasAxis = true;
}

void LinearGauge::addAxisWithList(std::vector<int> values, const std::optional<TextFormat>& format, int placement) {
    _tickValueList = std::move(values);
    _tickLabelTextFormat = format;
    _axisPlacement = placement;
    _hasAxis = true;
}

void LinearGauge::draw() {
    // Comes before the early return, so a gauge that can draw nothing still loses its old children
    // and still counts as drawn.
    clearGauge();
    _isDrawn = true;
    if (!drawsAnything()) return;
    const double f = specialFactor();
    // With a container 300 wide, paddings of 10 and a factor of 2, the bar starts at 20 and is 260
    // wide.
    _linearGaugeWidth = _containerWidth - (_paddingLeft + _paddingRight) * f;
    _linearGaugeHeight = _containerHeight - (_paddingTop + _paddingBottom) * f;
    _linearGaugeX = _paddingLeft * f;
    _linearGaugeY = _paddingTop * f;

    auto& graphics = _gaugeSprite->graphics();
    for (const auto& band : _colorRanges) {
        // Bands are not clipped to the scale: one reaching past the gauge's minimum or maximum is
        // painted past the bar's ends.
        graphics.fillRect(positionOf(band.minValue()), _linearGaugeY,
                          (band.maxValue() - band.minValue()) / static_cast<double>(_valueRange) * _linearGaugeWidth,
                          _linearGaugeHeight, band.color());
    }
    if (!_hasAxis) return;
    // A recorded list is never dropped, so a gap axis added later changes the format and placement
    // but the listed values are still the ones drawn.
    if (_tickValueList) {
        drawAxisWithList();
    } else {
        drawAxisWithGap();
    }
}

void LinearGauge::setValue(double value, uint32_t color, double overhang, double width) {
    // std::clamp needs a lower bound no greater than the upper one, so the gauge must be created
    // with minValue not above maxValue.
    value = std::clamp(value, static_cast<double>(_minValue), static_cast<double>(_maxValue));
    if (!_isDrawn || !drawsAnything()) return;
    const double f = specialFactor();
    // A slide still waiting for its delay would otherwise carry the new pointer to the old value.
    platform::Tween::killTweensOf(_pointerSprite.get());
    // Puts the pointer back at the left end on every call, so each slide starts from the minimum
    // and not from the value last shown.
    _pointerSprite->setX(_linearGaugeX);
    auto& graphics = _pointerSprite->graphics();
    graphics.clear();
    // The overhang applies above and below: a bar at y 10 and 40 high, with overhang 5 and factor
    // 1, gets a pointer from 5 to 55.
    graphics.fillRect(0, _linearGaugeY - overhang * f, width * f, _linearGaugeHeight + 2 * overhang * f, color);
    // At the minimum the pointer already stands in place, so no slide is needed.
    if (value > _minValue) {
        platform::TweenOptions options;
        options.delayMs = POINTER_DELAY_MS;
        platform::Tween::to(_pointerSprite, {{"x", positionOf(value)}}, POINTER_SLIDE_MS, options);
    }
}

void LinearGauge::remove() {
    platform::Tween::killTweensOf(_pointerSprite.get());
    const auto container = _container.lock();
    // Does nothing when the container is gone or no longer holds the gauge, so a second call has
    // no effect.
    if (container && container->isChild(this)) container->removeChild(*this);
}

void LinearGauge::clearGauge() {
    // The slide is stopped while _pointerSprite still names its target; the sprite is replaced
    // below.
    platform::Tween::killTweensOf(_pointerSprite.get());
    removeChildren();
    _gaugeSprite = addChild(std::make_shared<platform::Sprite>());
    _pointerSprite = addChild(std::make_shared<platform::Sprite>());
}

void LinearGauge::drawAxisWithList() {
    std::vector<TextField*> labels;
    for (int value : *_tickValueList) {
        auto label = makeLabel(std::to_string(value));
        label->setSelectable(false);
        placeLabel(*label, value, false);
        labels.push_back(addChild(label).get());
    }
    separateLabels(std::move(labels));
}

void LinearGauge::drawAxisWithGap() {
    // A gap of no size, or none at all, would never reach the maximum.
    if (!(_tickGapValue > 0) || !std::isfinite(_tickGapValue)) return;
    // A scale from 0 to 100 with gap 25 gives a count of 4, so the labels are 0, 25, 50 and 75 and
    // the maximum itself gets none.
    const double count = std::trunc(static_cast<double>(_valueRange) / _tickGapValue);
    std::vector<TextField*> labels;
    for (double k = 0; k < count; ++k) {
        // Multiplied from the minimum rather than added up step by step, so rounding errors of a
        // fractional gap do not accumulate.
        const double value = _minValue + k * _tickGapValue;
        auto label = makeLabel(NumberText::of(value));
        placeLabel(*label, value, true);
        labels.push_back(addChild(label).get());
    }
    separateLabels(std::move(labels));
}

// Merges colliding neighbours into runs and lays each run out as one block. Two labels 20 wide
// centred at 70 and 74, with a gap of 6, form a run 46 wide around 72: it starts at 49, and the
// labels go to 49 and 75.
void LinearGauge::separateLabels(std::vector<TextField*> labels) const {
    // Bounds a few beats apart would otherwise print as one number ("7074").
    const double gap = 6 * specialFactor();
    // Listed values may come in any order, and the merging below compares only neighbours.
    std::sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    struct Run {
        size_t first, count;
        double width, anchors;  // the labels' widths with the gaps between them; the sum of their centres
        double left() const { return anchors / static_cast<double>(count) - width / 2; }
    };
    std::vector<Run> runs;
    // A label alone stays centred on its value; a run is centred on its values' middle, inside the gauge.
    const auto leftOf = [&](const Run& run) {
        if (run.count == 1) return labels[run.first]->x();
        // The inner max keeps the upper bound from going below zero, which std::clamp requires. A
        // run wider than the container therefore starts at 0 and overflows on the right.
        return std::clamp(run.left(), 0.0, std::max(0.0, _containerWidth - run.width));
    };
    for (size_t index = 0; index < labels.size(); ++index) {
        const TextField& label = *labels[index];
        runs.push_back({index, 1, label.width(), label.x() + label.width() / 2});
        // A merged run is wider and may now touch the run before it, so the check is repeated
        // until the last two stand apart or one run is left.
        while (runs.size() > 1) {
            const Run& before = runs[runs.size() - 2];
            const Run& last = runs.back();
            if (leftOf(before) + before.width + gap <= leftOf(last)) break;
            runs[runs.size() - 2] = {before.first, before.count + last.count, before.width + gap + last.width,
                                     before.anchors + last.anchors};
            runs.pop_back();
        }
    }
    for (const Run& run : runs) {
        double left = leftOf(run);
        for (size_t index = run.first; index < run.first + run.count; ++index) {
            labels[index]->setX(left);
            left += labels[index]->width() + gap;
        }
    }
}

// Also the guard for every division by _valueRange: draw and setValue must test it before calling
// positionOf.
bool LinearGauge::drawsAnything() const {
    return _orientation == ElementOrientationEnum::HORIZONTAL && _valueRange != 0;
}

// On a scale from 40 to 180 with the bar at 10 and 280 wide, 75 gives 10 + 35 / 140 * 280 = 80.
double LinearGauge::positionOf(double value) const {
    return _linearGaugeX + (value - _minValue) / static_cast<double>(_valueRange) * _linearGaugeWidth;
}

std::shared_ptr<TextField> LinearGauge::makeLabel(const std::string& text) const {
    // A copy of the caller's format, so that every draw scales the size it was given.
    TextFormat format = _tickLabelTextFormat.value_or(TextFormat{});
    // The size is cut to a whole number before scaling: 12.7 with a factor of 1.5 gives 18.
    // Without a caller's format the default size is not scaled.
    if (_tickLabelTextFormat) format.size = std::trunc(format.toFont().size) * specialFactor();
    format.align = TextFormat::CENTER;
    auto label = std::make_shared<TextField>();
    label->setDefaultTextFormat(format);
    label->setAutoSize(TextField::AutoSize::Center);
    label->setText(text);
    return label;
}

void LinearGauge::placeLabel(TextField& label, double value, bool wholeBox) const {
    double top = 0;
    switch (_axisPlacement) {
        case AxisPlacementEnum::OVER:
            top = _linearGaugeY - (wholeBox ? label.height() : label.textHeight());
            break;
        case AxisPlacementEnum::INSIDE: top = _linearGaugeY + _linearGaugeHeight / 2 - label.textHeight() / 2; break;
        case AxisPlacementEnum::UNDER: top = _linearGaugeY + _linearGaugeHeight; break;
        // An unknown placement is only traced, and the label is still placed, at the top of the
        // gauge.
        default: platform::Trace::line("LinearGauge error : " + AxisPlacementEnum::toString(_axisPlacement));
    }
    // Uses the label's width, so the text and format must be set before this call.
    label.moveTo(positionOf(value) - label.width() / 2, top);
}
