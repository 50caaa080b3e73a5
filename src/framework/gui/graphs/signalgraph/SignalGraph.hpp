#pragma once

#include "framework/gui/graphs/signalgraph/ISignalGraph.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/Timer.hpp"

#include <deque>
#include <memory>
#include <optional>

// The console's live pulse curve: one sample drawn per display frame, in capture-time order, with a
// cursor symbol at the newest point. Standard mode draws the windows it is given; the sine mode draws
// a built-in sine at the live rate on the capture times it is given. Left-scroll keeps the newest
// point at the right edge and scrolls the curve inside a clip; loop-back runs left to right and
// starts again on a cleared area, sending "endOfTimeLine" on the graph. The visual tops and bottoms
// of the curve go on the application bus as "SignalTop" and "SignalBottom". Refusals are
// SignalGraphError. It draws on the frames of the stage of the runtime current at its construction,
// which must outlive it. A frame that finds nothing pending draws nothing and waits for the next update.
class SignalGraph : public platform::Sprite, public ISignalGraph {
public:
    // settings: the graph's fragment of the console settings; none or empty keeps the defaults.
    explicit SignalGraph(std::shared_ptr<platform::DisplayObject> graphCursorSymbol,
                         const std::optional<platform::XmlList>& settings = std::nullopt);
    ~SignalGraph() override;

    void updateSignalDataSet(const SignalDataSetObject& dataSet, double scaling = 1) override;
    void updateBuiltInSignalDataSet(const std::vector<uint32_t>& timeline, double frequency = 0, double amplitude = 0,
                                    double scaling = 1) override;
    void updateSignalTimeLineDataSet(const std::vector<uint32_t>& timeline) override;
    void stopPlot() override;
    void clearPlot() override;
    int mode() const override { return _mode; }
    bool isBufferEmpty() const override { return _signalAmplitudeDataSet.empty(); }
    double signalAmplitude() const override { return _signalAmplitude; }
    double signalScaling() const override { return _signalScaling; }
    std::optional<uint32_t> timeReference() const override { return _timeReference; }
    const SignalGraphSettings& signalGraphSettings() const override { return _signalGraphSettings; }

    const platform::Shape& curve() const { return *_graph; }
    const std::shared_ptr<platform::Shape>& clip() const { return _mask; }
    const platform::DisplayObject& cursor() const { return *_cursor; }
    size_t pendingTimeline() const { return _signalTimeLineDataSet.size(); }
    // The x and y at which a capture time and an amplitude are drawn, truncated toward zero.
    int xOf(uint32_t captureTime) const;
    int yOf(double amplitude) const;

private:
    void drawGraph(const platform::Event&);
    void cursorBlink(const platform::Event&);
    void mergeTimeline(const std::vector<uint32_t>& timeline);
    void start();
    void restartCurve(int penX, int penY);

    int _mode = 0;
    std::shared_ptr<platform::Shape> _graph;
    std::shared_ptr<platform::Shape> _mask;
    std::shared_ptr<platform::DisplayObject> _cursor;
    SignalGraphSettings _signalGraphSettings;
    std::deque<double> _signalAmplitudeDataSet;
    std::deque<uint32_t> _signalTimeLineDataSet;
    int _originX = 0;
    int _originY = 0;
    double _scaleX = 0;
    double _scaleY = 0;
    int _previousPositionX = 0;
    int _currentPositionX = 0;
    int _currentPositionY = 0;
    int _maxX = 0;
    std::optional<uint32_t> _timeReference;
    double _signalMinValue = 0;
    double _signalMaxValue = 0;
    double _signalAmplitude = 0;
    double _signalScaling = 1;
    bool _lockDrawing = true;
    bool _isBlinkingCursor = false;
    std::unique_ptr<platform::Timer> _timerBlinkingCursor;
    platform::Stage& _stage;
};
