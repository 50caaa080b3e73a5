/*
 * Turns records into a series with a whole-number value range, then draws it as layers of axes,
 * goal line, traces and dots. Each drawing first works out the plot rectangle and the range, from
 * which entryX and valueY place everything else, so nothing may be drawn before these are set. The
 * dot list runs parallel to the series, with null where an entry shows no dot, so one index serves
 * the pointer handling, the data tip and the select event. Pointer moves flow from onMouseMove
 * through selectValueWithIndex to the tip and then to the listeners.
 */
#include "framework/gui/medicalLineChart/MedicalLineChart.hpp"

#include "framework/appconfig/AppConfig.hpp"
#include "framework/appconfig/AppLocaleEnum.hpp"
#include "framework/gui/medicalLineChart/dotElement/DoubleDot.hpp"
#include "framework/gui/medicalLineChart/dotElement/SimpleDot.hpp"
#include "framework/gui/medicalLineChart/event/MedicalLineChartEvent.hpp"
#include "framework/gui/medicalLineChart/models/SerieBuilder.hpp"
#include "framework/toolbox/utilities/dpi/SpecialDPIUtils.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/render/Point.hpp"
#include "platform/storage/WallClock.hpp"

#include <algorithm>
#include <cmath>

using platform::DisplayObjectContainer;
using platform::PointerEvent;
using platform::Shape;
using platform::Sprite;
using platform::TextField;
using platform::TextFormat;

namespace {

constexpr uint32_t BAND_COLOR = 0x009900;
constexpr double BAND_ALPHA = 0.3;
// Before the DPI factor, which makeText applies to the finished field.
constexpr double GOAL_TAG_TEXT_SIZE = 12;
constexpr double TIP_CORNER = 10;
constexpr double TIP_OUTLINE = 1;
// Between the top of the selected dot and the bottom of its tip, not scaled.
constexpr double TIP_RISE = 20;

// Adds every k-th label from the first, k being the number of slots the biggest label spans. When the
// plot leaves no room (a slot of no size), only the first is added.
void addSpacedLabels(Sprite& layer, const std::vector<std::shared_ptr<TextField>>& labels, double biggest,
                     double slot) {
    if (labels.empty()) return;
    // A stride of the whole list ends the loop after the first label, which is the fallback for a
    // plot without room.
    size_t stride = labels.size();
    if (slot > 0 && std::isfinite(slot)) {
        // With labels 45 wide and slots of 20, ceil(2.25) gives 3, so labels 0, 3, 6 and so on are
        // added. The result is compared with the list size while still a double, so only a value
        // that fits is converted.
        const double spanned = biggest < slot ? 1 : std::ceil(biggest / slot);
        if (spanned < static_cast<double>(labels.size())) stride = static_cast<size_t>(spanned);
    }
    for (size_t i = 0; i < labels.size(); i += stride) layer.addChild(labels[i]);
}

}  // namespace

MedicalLineChart::MedicalLineChart(double specialDPIFactor) : _specialDPIFactor(specialDPIFactor) {}

// The container holds this chart by plain pointer as its listener and may outlive it, so the
// listener has to go before the chart does.
MedicalLineChart::~MedicalLineChart() { stopPointerHandling(); }

void MedicalLineChart::setYAxisNbTick(double count) {
    // Clamped before the conversion, because converting a double outside the range of int is
    // undefined. 7.9 becomes 7; NaN and the infinities become 0, which leaves the Y axis with its
    // bottom line alone.
    _yAxisNbTick = std::isfinite(count) ? static_cast<int>(std::clamp(std::trunc(count), -1e9, 1e9)) : 0;
}

void MedicalLineChart::createSingleSerie(const IChartRecordCollection& data, const std::string& valueField,
                                         const std::string& dateField, int type, int length) {
    createSerie(data, IChartRecordCollection::Reading::Presented, {valueField}, dateField, type, length);
}

void MedicalLineChart::createDoubleSerie(const IChartRecordCollection& data, const std::string& firstValueField,
                                         const std::string& secondValueField, const std::string& dateField, int type,
                                         int length) {
    createSerie(data, IChartRecordCollection::Reading::Underlying, {firstValueField, secondValueField}, dateField,
                type, length);
}

void MedicalLineChart::createSerie(const IChartRecordCollection& data, IChartRecordCollection::Reading reading,
                                   const std::vector<std::string>& valueFields, const std::string& dateField,
                                   int type, int length) {
    // Built into a local first, so a build that throws leaves the former series and range
    // untouched.
    auto serie = SerieBuilder::build(data, reading, valueFields, dateField, type, length,
                                     {_roundMeanPrecision, _roundMinMaxValuePrecision, _minMaxValueGap},
                                     platform::WallClock::nowMs());
    _processedSerie = std::move(serie.entries);
    _serieLength = serie.serieLength;
    _minValue = serie.minValue;
    _maxValue = serie.maxValue;
}

void MedicalLineChart::addLegend(const std::string& text, const TextFormat& format) {
    _legendText = text;
    _legendTextFormat = format;
    _showLegend = true;
}

void MedicalLineChart::drawChart(const std::shared_ptr<DisplayObjectContainer>& container) {
    // Must come before _container is replaced: clearing takes the listener off the container of
    // the previous drawing, which only the old _container still names. The children removed are
    // those of the new container.
    clearChart(*container);
    _container = container;
    // Covers both a series never built (-1) and one without any value (0). The drawing steps below
    // dereference _processedSerie unchecked and rely on this return.
    if (_serieLength <= 0) {
        drawNoData(*container);
        return;
    }
    const double containerWidth = container->width();
    _deltaValue = _maxValue - _minValue;
    _graphWidth = containerWidth - _paddingLeft - _paddingRight;
    _graphHeight = container->height() - _paddingTop - _paddingBottom;
    _xMin = _paddingLeft;
    _yMin = _paddingTop;
    _xMax = _xMin + _graphWidth;
    // Y grows downwards, so _yMax is the bottom line of the plot, where the smallest value stands.
    _yMax = _yMin + _graphHeight;
    // Fresh layers for each drawing, made before the draw methods because those draw into them;
    // they join the container only at the end.
    _yAxisLayer = std::make_shared<Sprite>();
    _xAxisLayer = std::make_shared<Sprite>();
    _linesLayer = std::make_shared<Sprite>();
    _dotsLayer = std::make_shared<Sprite>();
    _overlayContainer = std::make_shared<Sprite>();

    drawYAxis();
    drawXAxis();
    drawYGoal();
    drawLines();

    if (_showValueDot) {
        // Invisible, but it catches the pointer all over the plot.
        _hitBox = std::make_shared<Shape>();
        _hitBox->graphics().fillRect(_xMin, _yMin, _graphWidth, _graphHeight, 0x000000, 0);
        // Added before the layers, so it lies beneath them. Its parent also tells onMouseMove
        // later whether this drawing is still on display.
        container->addChild(_hitBox);
        container->addEventListener(PointerEvent::POINTER_MOVE, this, &MedicalLineChart::onMouseMove);
        _listening = true;
    }
    if (_showLegend) {
        auto legend = makeText(_legendText, _legendTextFormat);
        // Centred on the whole container rather than on the plot, which differs when the left and
        // right paddings do.
        legend->moveTo((containerWidth - legend->width()) / 2, 0);
        _overlayContainer->addChild(legend);
    }
    // The order is the stacking order: traces over axes, dots over traces, and the overlay with
    // goal tag, legend and data tips on top.
    for (const auto& layer : {_yAxisLayer, _xAxisLayer, _linesLayer, _dotsLayer, _overlayContainer})
        container->addChild(layer);
}

void MedicalLineChart::clearChart(DisplayObjectContainer& container) {
    stopPointerHandling();
    container.removeChildren();
    _deltaValue = 0;
    _graphWidth = _graphHeight = 0;
    _xMin = _yMin = _xMax = _yMax = 0;
    _hitBox.reset();
    _lineChartDotList.clear();
    _selectedDot.reset();
    _currentDataTips.reset();
}

void MedicalLineChart::drawNoData(DisplayObjectContainer& container) {
    // Every locale other than fr_FR gets the English text.
    const bool french = AppConfig::applicationLocale() == AppLocaleEnum::fr_FR;
    auto text = makeText(french ? "pas de données disponibles" : "no data available", _axisLabelTextFormat);
    text->moveTo((container.width() - text->width()) / 2, (container.height() - text->height()) / 2);
    container.addChild(text);
}

void MedicalLineChart::drawYAxis() {
    auto& graphics = _yAxisLayer->graphics();
    // The step is rounded to a whole number, so the number of lines can differ from the one asked
    // for. A range of 23 with 5 ticks gives 4.6, hence step 5 and lines at 0, 5, 10, 15 and 20
    // above the minimum; a range of 12 gives step 2 and seven lines. A range of 2 rounds to step
    // 0, which leaves only the bottom line.
    const double step = _yAxisNbTick > 0 ? std::floor(_deltaValue / static_cast<double>(_yAxisNbTick) + 0.5) : 0;
    const int count = step > 0 ? static_cast<int>(_deltaValue / step) : 0;
    if (_showYAxisTicks) graphics.lineStyle(tickThickness * _specialDPIFactor, tickColor, tickAlpha);

    std::vector<std::shared_ptr<TextField>> labels;
    double tallest = 0;
    for (int i = 0; i <= count; ++i) {
        const double y = valueY(_minValue + i * step);
        // The bottom label gives way to the X labels.
        if (_showYAxisLabel && (i >= 1 || !_showXAxisLabel)) {
            auto label = makeText(std::to_string(static_cast<int>(i * step) + _minValue), _axisLabelTextFormat);
            // The spacing is measured from the axis to the label's right edge, so a negative
            // spacing moves the label away from the plot.
            label->moveTo(_yAxisLabelSpacing - label->width() + _xMin, y - label->height() / 2);
            tallest = std::max(tallest, label->height());
            labels.push_back(std::move(label));
        }
        if (_showYAxisTicks) {
            graphics.moveTo(_xMin, y);
            graphics.lineTo(_xMax, y);
        }
    }
    if (!labels.empty())
        addSpacedLabels(*_yAxisLayer, labels, tallest, _graphHeight / static_cast<double>(labels.size()));

    if (_showYAxis) {
        graphics.lineStyle(axisThickness * _specialDPIFactor, axisColor, axisAlpha);
        graphics.moveTo(_xMin, _yMax);
        graphics.lineTo(_xMin, _yMin);
    }
}

void MedicalLineChart::drawXAxis() {
    // The layer itself sits on the bottom line, so the axis and labels in it use y from 0.
    _xAxisLayer->setY(_yMax);
    const auto& serie = *_processedSerie;
    std::vector<std::shared_ptr<TextField>> labels;
    double widest = 0;
    if (_showXAxisLabel) {
        for (size_t i = 0; i < serie.size(); ++i) {
            auto label = makeText(serie[i].label, _axisLabelTextFormat);
            // Centred under its entry, but never beyond the container's edges, where it would be cut.
            const double centred = entryX(i) - label->textWidth() / 2;
            // The inner max keeps the upper bound from falling below 0, since std::clamp is
            // undefined when its bounds cross. A label wider than the container therefore starts
            // at 0.
            label->moveTo(std::clamp(centred, 0.0, std::max(0.0, _xMax + _paddingRight - label->width())),
                          _xAxisLabelSpacing);
            widest = std::max(widest, label->width());
            labels.push_back(std::move(label));
        }
    }
    if (_showXAxis) {
        auto& graphics = _xAxisLayer->graphics();
        graphics.lineStyle(axisThickness * _specialDPIFactor, axisColor, axisAlpha);
        graphics.moveTo(_xMin, 0);
        graphics.lineTo(_xMax, 0);
    }
    // The end labels reach out past the plot, so one label width is added to the room shared out.
    // A plot of 300 with 10 entries and labels up to 40 wide gives slots of 34, so every second
    // label is shown.
    if (!labels.empty())
        addSpacedLabels(*_xAxisLayer, labels, widest, (_graphWidth + widest) / static_cast<double>(serie.size()));
}

void MedicalLineChart::drawYGoal() {
    if (!_showGoalGraduation || _goalValueLine == -1) return;
    // Strictly inside the range: with values from 60 to 80, a goal of 60 or 80 draws neither line
    // nor tag.
    if (!(_minValue < _goalValueLine && _goalValueLine < _maxValue)) return;
    const double y = valueY(_goalValueLine);
    auto& graphics = _yAxisLayer->graphics();
    graphics.lineStyle(goalThickness * _specialDPIFactor, goalColor, goalAlpha);
    graphics.moveTo(_xMin, y);
    graphics.lineTo(_xMax, y);
    if (!_showGoalGraduationLabel) return;

    TextFormat format;
    format.size = GOAL_TAG_TEXT_SIZE;
    format.color = goalLabelColor;
    auto tag = makeText("Goal", format);
    tag->setSelectable(false);
    // From the container's left edge, not the plot's.
    tag->moveTo(_goalLabelPercentPosition / 100.0 * _graphWidth, y - tag->height() / 2);
    auto& background = _overlayContainer->graphics();
    // Takes its place and size from the tag, which must therefore be filled and moved first.
    background.fillRect(tag->x(), tag->y(), tag->width(), tag->height(), goalColor, goalLabelBgAlpha);
    _overlayContainer->addChild(tag);
}

void MedicalLineChart::drawLines() {
    const auto& serie = *_processedSerie;
    _nbDots = 0;
    _lineChartDotList.clear();
    // Any entry with a second value makes a double series, also one whose first bucket is empty.
    const bool isDouble =
        std::any_of(serie.begin(), serie.end(), [](const LabeledData& entry) { return entry.secondValue != -1; });

    auto firstLine = std::make_shared<Shape>();
    firstLine->graphics().lineStyle(firstLineThickness * _specialDPIFactor, firstLineColor, firstLineAlpha);
    auto secondLine = std::make_shared<Shape>();
    if (isDouble)
        secondLine->graphics().lineStyle(secondLineThickness * _specialDPIFactor, secondLineColor, secondLineAlpha);
    std::vector<platform::Point> firstPoints, secondPoints;

    for (size_t i = 0; i < serie.size(); ++i) {
        const LabeledData& entry = serie[i];
        if (entry.isGap()) {
            // A null holds the gap's place so that list and series indexes stay equal. No point is
            // added, so the traces run straight from the entry before the gap to the one after it.
            _lineChartDotList.push_back(nullptr);
            continue;
        }
        ++_nbDots;
        const double x = entryX(i);
        const double y = valueY(entry.firstValue);
        const double secondY = valueY(entry.secondValue);
        firstPoints.push_back({x, y});
        if (isDouble) secondPoints.push_back({x, secondY});
        if (!_showValueDot) {
            _lineChartDotList.push_back(nullptr);
            continue;
        }
        std::shared_ptr<IDot> dot;
        if (isDouble) {
            dot = _dotsLayer->addChild(std::make_shared<DoubleDot>(x, y, secondY, entry.firstValue, entry.secondValue));
        } else {
            dot = _dotsLayer->addChild(std::make_shared<SimpleDot>(x, y, entry.firstValue));
        }
        // Colours and size only take effect through draw(), so they are set before it.
        dot->SetDotColor(dotColor, dotBgColor);
        dot->setSize(dotSize * _specialDPIFactor);
        dot->draw();
        _lineChartDotList.push_back(std::move(dot));
    }
    if (serie.size() == 1) return;  // a lone entry gets its dot and no line

    auto trace = [](Shape& line, const std::vector<platform::Point>& points) {
        for (size_t i = 0; i < points.size(); ++i) {
            if (i == 0) {
                line.graphics().moveTo(points[i].x, points[i].y);
            } else {
                line.graphics().lineTo(points[i].x, points[i].y);
            }
        }
    };
    if (isDouble && !firstPoints.empty()) {
        // The band between the two lines: along the first, back along the second.
        auto& band = _linesLayer->graphics();
        // Both point lists grow together, so the outline closes on matching ends: with three
        // entries it runs 1, 2, 3 along the first values and 3, 2, 1 along the second.
        band.beginFill(BAND_COLOR, BAND_ALPHA);
        band.moveTo(firstPoints.front().x, firstPoints.front().y);
        for (size_t i = 1; i < firstPoints.size(); ++i) band.lineTo(firstPoints[i].x, firstPoints[i].y);
        for (size_t i = secondPoints.size(); i-- > 0;) band.lineTo(secondPoints[i].x, secondPoints[i].y);
        band.endFill();
    }
    trace(*firstLine, firstPoints);
    _linesLayer->addChild(firstLine);
    if (isDouble) {
        trace(*secondLine, secondPoints);
        _linesLayer->addChild(secondLine);
    }
}

void MedicalLineChart::onMouseMove(const PointerEvent& event) {
    const auto container = _container.lock();
    // Another drawing has taken the container over: this chart's dots are no longer on display.
    if (!container || !_hitBox || _hitBox->parent() != container.get()) {
        stopPointerHandling();
        return;
    }
    const size_t count = _lineChartDotList.size();
    double index = 0;
    if (count > 1) {
        // Rounds to the nearest slot: with the plot starting at 30, 300 wide and 4 entries, slots
        // are 100 apart, and a pointer at 185 gives 1.55, hence index 2. A plot of no width gives
        // a quotient that is not finite and falls back to index 0.
        const double q = (event.localPoint(*container).x - _xMin) / (_graphWidth / static_cast<double>(count - 1));
        if (std::isfinite(q)) index = std::floor(q + 0.5);
    }
    selectValueWithIndex(index);
}

void MedicalLineChart::selectValueWithIndex(double index) {
    // A pointer far enough outside the plot gives an index below 0 or past the end, dropped here
    // before the conversion to an unsigned type. The negated form rejects NaN too.
    if (!(index >= 0 && index < static_cast<double>(_lineChartDotList.size()))) return;
    const auto slot = static_cast<size_t>(index);
    const auto& dot = _lineChartDotList[slot];
    // Over a gap the former selection and its tip stay as they are.
    if (!dot) return;
    // The old dot is reset before the new one is selected, so a dot hit twice in a row ends up
    // selected. Such a repeat still renews the tip and sends the event again.
    if (_selectedDot) _selectedDot->unSelect();
    _selectedDot = dot;
    dot->select();
    if (_showDataTips) showDataTipsWithIndex(slot);
    // Last, once the chart is consistent: a listener may even drop the chart.
    dispatchEvent(MedicalLineChartEvent(MedicalLineChartEvent::SELECT, static_cast<int>(slot)));
}

void MedicalLineChart::showDataTipsWithIndex(size_t index) {
    const auto& dot = _lineChartDotList[index];
    if (_currentDataTips && _currentDataTips->parent()) _currentDataTips->parent()->removeChild(*_currentDataTips);
    auto tip = std::make_shared<Sprite>();
    auto text = makeText(dot->getFormatedValue(), _dataTipsLabelTextFormat);
    auto& graphics = tip->graphics();
    graphics.lineStyle(TIP_OUTLINE * _specialDPIFactor, dataTipsColor);
    graphics.beginFill(dataTipsBgColor);
    graphics.drawRoundRect(0, 0, text->width(), text->height(), TIP_CORNER * _specialDPIFactor,
                           TIP_CORNER * _specialDPIFactor);
    graphics.endFill();
    tip->addChild(text);
    // Centred above the dot: for a dot at y 150 and a tip 25 high, the top is at 105 and the
    // bottom at 130.
    tip->moveTo(dot->xPos() - tip->width() / 2, dot->yPos() - (tip->height() + TIP_RISE));
    _overlayContainer->addChild(tip);
    _currentDataTips = std::move(tip);
}

void MedicalLineChart::stopPointerHandling() {
    // Reached from the destructor, from each clearing and from onMouseMove; the flag turns
    // repeated calls into no-ops.
    if (!_listening) return;
    _listening = false;
    if (const auto container = _container.lock())
        container->removeEventListener(PointerEvent::POINTER_MOVE, this, &MedicalLineChart::onMouseMove);
}

// Entries are spread evenly by index, whatever their dates: 4 entries over a width of 300 from 30
// stand at 30, 130, 230 and 330. A lone entry is centred, which also avoids dividing by zero.
double MedicalLineChart::entryX(size_t index) const {
    const size_t count = _processedSerie->size();
    if (count == 1) return _xMin + _graphWidth / 2;
    return _xMin + static_cast<double>(index) * _graphWidth / static_cast<double>(count - 1);
}

double MedicalLineChart::valueY(double value) const {
    // A range of no width puts every value on the bottom line.
    const double delta = _deltaValue == 0 ? 1 : _deltaValue;
    // With a range of 60 to 80 on a plot 200 high whose bottom is at 230, the value 65 lies at 230
    // - 5 / 20 * 200 = 180.
    return _yMax - (value - _minValue) / delta * _graphHeight;
}

std::shared_ptr<TextField> MedicalLineChart::makeText(const std::string& text,
                                                      const std::optional<TextFormat>& format) const {
    // Callers place the field by its measured size, so text and scaling are both applied before it
    // is returned.
    auto field = std::make_shared<TextField>();
    if (format) field->setDefaultTextFormat(*format);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(text);
    SpecialDPIUtils::applySpecialDPIToTextfield(*field, _specialDPIFactor);
    return field;
}
