#pragma once

#include "framework/gui/ResponsiveSprite.hpp"
#include "framework/gui/linearGauge/elements/ColorRange.hpp"
#include "framework/gui/linearGauge/enum/AxisPlacementEnum.hpp"
#include "framework/gui/linearGauge/enum/ElementOrientationEnum.hpp"
#include "platform/display/TextFormat.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

// A horizontal bar gauge: coloured bands side by side along a bar, optional axis labels at listed
// values or at a regular gap, and a pointer that slides from the bar's left end to the value shown.
//
// The gauge adds itself to a container and sizes itself from the container's width and height as
// they are when it is made; later resizes are not followed. Paddings, the pointer's overhang and
// width and the labels' text size are design sizes, multiplied by the special factor. Expected order:
// bands, one axis, paddings and factor, draw, then setValue. Children, bottom up: the band layer, the
// pointer layer, then the labels, so that labels stay visible over the pointer. Labels of values too
// close together to stand centred on them apart are spread about their middle until they no longer
// touch, inside the gauge's width.
//
// The vertical orientation is named but draws nothing, and neither does a scale of no width.
class LinearGauge : public ResponsiveSprite {
    struct Key {};

public:
    static std::shared_ptr<LinearGauge> create(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                               int minValue, int maxValue,
                                               int orientation = ElementOrientationEnum::HORIZONTAL);
    LinearGauge(Key, const std::shared_ptr<platform::DisplayObjectContainer>& container, int minValue, int maxValue,
                int orientation);

    void addColorRange(int minValue, int maxValue, uint32_t color);
    // Labels at the minimum and every gap above it, below the maximum.
    void addAxisWithGap(double gap, const std::optional<platform::TextFormat>& format = std::nullopt,
                        int placement = AxisPlacementEnum::INSIDE);
    // Labels at the listed values; drawn in place of a gap axis when both were given.
    void addAxisWithList(std::vector<int> values, const std::optional<platform::TextFormat>& format = std::nullopt,
                         int placement = AxisPlacementEnum::INSIDE);

    // Clears and draws the bands and the axis; a pointer shown before is gone until the next setValue.
    void draw();
    // Clamped to the scale, and ignored before the first draw. The pointer starts at the bar's left end
    // and, unless the value is the minimum, slides to it over 2 s after a 1 s delay, its left edge
    // ending on the value.
    void setValue(double value, uint32_t color = 0xFFFFFF, double overhang = 5, double width = 5);
    // Takes the gauge out of the container it was made in.
    void remove();

    // Taking effect at the next draw.
    void setPaddingLeft(double padding) { _paddingLeft = padding; }
    void setPaddingRight(double padding) { _paddingRight = padding; }
    void setPaddingTop(double padding) { _paddingTop = padding; }
    void setPaddingBottom(double padding) { _paddingBottom = padding; }

    bool isDrawn() const { return _isDrawn; }
    // The bar as the last draw placed it.
    double linearGaugeX() const { return _linearGaugeX; }
    double linearGaugeY() const { return _linearGaugeY; }
    double linearGaugeWidth() const { return _linearGaugeWidth; }
    double linearGaugeHeight() const { return _linearGaugeHeight; }

private:
    void clearGauge();
    void drawAxisWithList();
    void drawAxisWithGap();
    bool drawsAnything() const;
    double positionOf(double value) const;
    std::shared_ptr<platform::TextField> makeLabel(const std::string& text) const;
    // OVER puts the label's text, or with wholeBox its whole box, just above the bar.
    void placeLabel(platform::TextField& label, double value, bool wholeBox) const;
    void separateLabels(std::vector<platform::TextField*> labels) const;

    double _paddingLeft = 10, _paddingRight = 10, _paddingTop = 10, _paddingBottom = 10;
    double _containerWidth, _containerHeight;
    std::weak_ptr<platform::DisplayObjectContainer> _container;
    int _orientation;
    int _minValue, _maxValue;
    int64_t _valueRange;
    std::vector<ColorRange> _colorRanges;
    bool _isDrawn = false;
    double _linearGaugeWidth = 0, _linearGaugeHeight = 0, _linearGaugeX = 0, _linearGaugeY = 0;
    std::shared_ptr<platform::Sprite> _gaugeSprite;
    std::shared_ptr<platform::Sprite> _pointerSprite;
    bool _hasAxis = false;
    int _axisPlacement = AxisPlacementEnum::INSIDE;
    double _tickGapValue = 0;
    std::optional<platform::TextFormat> _tickLabelTextFormat;
    std::optional<std::vector<int>> _tickValueList;
};
