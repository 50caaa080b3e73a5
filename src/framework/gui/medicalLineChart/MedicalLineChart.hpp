#pragma once

#include "framework/gui/medicalLineChart/models/IChartRecordCollection.hpp"
#include "framework/gui/medicalLineChart/models/LabeledData.hpp"
#include "platform/display/TextFormat.hpp"
#include "platform/events/EventDispatcher.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IDot;

namespace platform {
class DisplayObjectContainer;
class PointerEvent;
class Shape;
class Sprite;
class TextField;
}  // namespace platform

// The line chart of measures. The caller sets its options and style, builds a series from records,
// and has it draw into a container of its own as often as it likes; the chart takes that container
// over whole, reading its width and height (its laid-out size) at each drawing.
//
// While the pointer moves over the container of the last drawing, the dot nearest to it is selected,
// its value shown in a data tip, and MedicalLineChartEvent "select" sent on the chart. A container
// answers only for the chart on display: once another drawing (of another chart, or of this chart's
// no-data text) has replaced this chart's dots, this chart's pointer handling leaves the container.
// Dropping the chart takes its pointer handling off too.
//
// Building reads the wall clock and, for the labels, the locale of AppConfig, which must be set up.
class MedicalLineChart : public platform::EventDispatcher {
public:
    explicit MedicalLineChart(double specialDPIFactor = 1);
    ~MedicalLineChart() override;

    // Reads the records as the collection presents them; `length` counts records for LAST and
    // buckets otherwise. Replaces the series and the range; draws nothing.
    void createSingleSerie(const IChartRecordCollection& data, const std::string& valueField,
                           const std::string& dateField, int type, int length);
    // The same with two values an entry, reading every record of the underlying list as stored.
    void createDoubleSerie(const IChartRecordCollection& data, const std::string& firstValueField,
                           const std::string& secondValueField, const std::string& dateField, int type,
                           int length);
    // Turns the legend on for the rest of the chart's life.
    void addLegend(const std::string& text, const platform::TextFormat& format);

    void drawChart(const std::shared_ptr<platform::DisplayObjectContainer>& container);

    // -1 while no series was ever built, else the number of its entries that carry a value.
    int serieLength() const { return _serieLength; }
    // The entries with a value placed by the last drawing of a series; 0 before any.
    int nbDots() const { return _nbDots; }
    const std::optional<std::vector<LabeledData>>& processedSerie() const { return _processedSerie; }
    int32_t minValue() const { return _minValue; }
    int32_t maxValue() const { return _maxValue; }

    // Options, taking effect at the next build or drawing. Lengths marked scaled are multiplied by the
    // DPI factor as they are set.
    void setGoalValueLine(double value) { _goalValueLine = value; }  // -1: no goal
    void setShowGoalGraduation(bool show) { _showGoalGraduation = show; }
    void setShowGoalGraduationLabel(bool show) { _showGoalGraduationLabel = show; }
    void setGoalLabelPercentPosition(int percent) { _goalLabelPercentPosition = percent; }
    void setPaddingLeft(double padding) { _paddingLeft = padding * _specialDPIFactor; }      // scaled
    void setPaddingRight(double padding) { _paddingRight = padding * _specialDPIFactor; }    // scaled
    void setPaddingTop(double padding) { _paddingTop = padding * _specialDPIFactor; }        // scaled
    void setPaddingBottom(double padding) { _paddingBottom = padding * _specialDPIFactor; }  // scaled
    void setYAxisLabelSpacing(double spacing) { _yAxisLabelSpacing = spacing * _specialDPIFactor; }  // scaled
    void setXAxisLabelSpacing(double spacing) { _xAxisLabelSpacing = spacing * _specialDPIFactor; }  // scaled
    void setYAxisNbTick(double count);  // cut to an integer
    void setShowYAxisTicks(bool show) { _showYAxisTicks = show; }
    void setShowXAxis(bool show) { _showXAxis = show; }
    void setShowYAxis(bool show) { _showYAxis = show; }
    void setShowXAxisLabel(bool show) { _showXAxisLabel = show; }
    void setShowYAxisLabel(bool show) { _showYAxisLabel = show; }
    void setAxisLabelTextFormat(const platform::TextFormat& format) { _axisLabelTextFormat = format; }
    void setDataTipsLabelTextFormat(const platform::TextFormat& format) { _dataTipsLabelTextFormat = format; }
    void setShowValueDot(bool show) { _showValueDot = show; }
    void setShowDataTips(bool show) { _showDataTips = show; }
    void setMinMaxValueGap(double gap) { _minMaxValueGap = gap; }
    void setRoundMinMaxValuePrecision(double decimals) { _roundMinMaxValuePrecision = decimals; }
    void setRoundMeanPrecision(double decimals) { _roundMeanPrecision = decimals; }

    // Style: colours 0xRRGGBB, alphas 0 to 1, thicknesses and sizes before the DPI factor.
    uint32_t axisColor = 0xFFFFFF;
    double axisThickness = 2;
    double axisAlpha = 1;
    uint32_t tickColor = 0x333333;
    double tickThickness = 0.1;
    double tickAlpha = 1;
    uint32_t goalColor = 0xFF0000;
    double goalThickness = 2;
    double goalAlpha = 1;
    uint32_t goalLabelColor = 0xFFFFFF;
    double goalLabelBgAlpha = 0.8;
    double firstLineThickness = 1.5;
    uint32_t firstLineColor = 0x33B5E5;
    double firstLineAlpha = 1;
    double secondLineThickness = 1.5;
    uint32_t secondLineColor = 0x33B5E5;
    double secondLineAlpha = 1;
    uint32_t dotColor = 0x33B5E5;
    uint32_t dotBgColor = 0xFFFFFF;
    double dotSize = 3;
    uint32_t dataTipsColor = 0x33B5E5;
    uint32_t dataTipsBgColor = 0xFFFFFF;

private:
    void createSerie(const IChartRecordCollection& data, IChartRecordCollection::Reading reading,
                     const std::vector<std::string>& valueFields, const std::string& dateField, int type,
                     int length);

    void clearChart(platform::DisplayObjectContainer& container);
    void drawNoData(platform::DisplayObjectContainer& container);
    void drawYAxis();
    void drawXAxis();
    void drawYGoal();
    void drawLines();
    void onMouseMove(const platform::PointerEvent& event);
    void selectValueWithIndex(double index);
    void showDataTipsWithIndex(size_t index);
    void stopPointerHandling();

    double entryX(size_t index) const;
    double valueY(double value) const;
    // A one-line text field sized to its text, then scaled by the DPI factor.
    std::shared_ptr<platform::TextField> makeText(const std::string& text,
                                                  const std::optional<platform::TextFormat>& format) const;

    double _specialDPIFactor;
    std::optional<std::vector<LabeledData>> _processedSerie;
    int _serieLength = -1;
    int32_t _minValue = 0;
    int32_t _maxValue = 0;
    int _nbDots = 0;

    std::string _legendText;
    platform::TextFormat _legendTextFormat;
    bool _showLegend = false;

    double _goalValueLine = 65;
    bool _showGoalGraduation = true;
    bool _showGoalGraduationLabel = true;
    int _goalLabelPercentPosition = 80;
    double _paddingLeft = 30, _paddingRight = 30, _paddingTop = 30, _paddingBottom = 30;
    double _yAxisLabelSpacing = 0;
    double _xAxisLabelSpacing = 0;
    int _yAxisNbTick = 5;
    bool _showYAxisTicks = true;
    bool _showXAxis = true;
    bool _showYAxis = true;
    bool _showXAxisLabel = true;
    bool _showYAxisLabel = true;
    std::optional<platform::TextFormat> _axisLabelTextFormat;
    std::optional<platform::TextFormat> _dataTipsLabelTextFormat;
    bool _showValueDot = true;
    bool _showDataTips = true;
    double _minMaxValueGap = 5;
    double _roundMinMaxValuePrecision = 0;
    double _roundMeanPrecision = 1;

    // Drawing state.
    int _deltaValue = 0;
    double _graphWidth = 0, _graphHeight = 0;
    double _xMin = 0, _yMin = 0, _xMax = 0, _yMax = 0;
    std::weak_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::Shape> _hitBox;
    std::shared_ptr<platform::Sprite> _yAxisLayer, _xAxisLayer, _linesLayer, _dotsLayer, _overlayContainer;
    std::vector<std::shared_ptr<IDot>> _lineChartDotList;
    std::shared_ptr<IDot> _selectedDot;
    std::shared_ptr<platform::Sprite> _currentDataTips;
    bool _listening = false;
};
