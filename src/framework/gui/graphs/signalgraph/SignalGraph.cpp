/*
 * Draws a live curve from two queues, capture times and amplitudes, taking at most one sample from
 * their fronts on each stage frame. The update methods lock drawing, merge new data behind what is
 * pending, set the vertical scale when amplitudes come with it, and call start(), which unlocks
 * drawing and hooks drawGraph to the frame event. _timeReference ties capture times to x: the
 * first data sets it, a loop-back wrap moves it and clearPlot drops it. Amplitude i belongs to
 * time i, and times beyond the last amplitude are drawn at _originY.
 */
#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"

#include "framework/gui/graphs/signalgraph/SignalGraphBeatEvent.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphDisplayModesEnum.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphError.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphEvents.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphModesEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "framework/toolbox/signalprocessing/SignalDataSetObject.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Event;

// Settings are read before any geometry is derived from them, and nothing is drawn until an update
// calls start().
SignalGraph::SignalGraph(std::shared_ptr<platform::DisplayObject> graphCursorSymbol,
                         const std::optional<platform::XmlList>& settings)
    : _stage(platform::Runtime::current().stage()) {
    if (!graphCursorSymbol)
        throw SignalGraphError(ErrorManager::MISSING_PARAMETER, "graphCursorSymbol cannot be null.");
    _cursor = std::move(graphCursorSymbol);
    _cursor->setVisible(false);
    if (settings && !settings->empty()) {
        _signalGraphSettings.read(*settings);
        _mode = _signalGraphSettings.graphMode;
    }
    addChild(_cursor);
    const auto& s = _signalGraphSettings;
    if (s.timeLineSpan > 15000 || s.timeLineSpan < 5000)
        throw SignalGraphError(ErrorManager::INVALID_PARAMETER,
                               "signalGraphSettings.timeLineSpan must be comprised between 5000 and 15000 ms.");
    _originY = s.graphOriginY;
    _graph = std::make_shared<platform::Shape>();
    _graph->setName("curve");
    if (s.graphDisplayMode == SignalGraphDisplayModesEnum::LOOPBACK_MODE) {
        _originX = s.graphOriginX;
    } else if (s.graphDisplayMode == SignalGraphDisplayModesEnum::LEFTSCROLL_MODE) {
        // With the defaults the origin is 125 + 243 = 368, and older points trail off to its left.
        _originX = s.graphOriginX + static_cast<int>(s.graphWidth);
        _mask = std::make_shared<platform::Shape>();
        _mask->setName("clip");
        _mask->graphics().beginFill(0xFFFFFF);
        // The clip is centred on _originY: 85 - 72.5 = 12.5 down to 157.5 with the defaults.
        _mask->graphics().drawRect(s.graphOriginX, _originY - s.graphHeight / 2.0, s.graphWidth, s.graphHeight);
        _mask->graphics().endFill();
    }
    _maxX = _originX + static_cast<int>(s.graphWidth);
    // Pixels per millisecond: 243 / 8000 is about 0.0304, so samples 1000 ms apart lie about 30
    // pixels apart.
    _scaleX = static_cast<double>(s.graphWidth) / s.timeLineSpan;
    addChild(_graph);
    // The clip is a child of this sprite and not of the curve, so it stays still while left-scroll
    // moves _graph.
    if (_mask) {
        addChild(_mask);
        _graph->setMask(_mask);
    }
    restartCurve(_originX, _originY);
    // The speed counts visibility changes per second: 10 gives one each 100 ms. At 0 there is no
    // timer and start() shows a steady cursor.
    if (s.cursorBlinkSpeed > 0) {
        // At least a millisecond between changes, however fast the setting asks.
        _timerBlinkingCursor = std::make_unique<platform::Timer>(std::max(1.0, 1000.0 / s.cursorBlinkSpeed));
        _isBlinkingCursor = true;
    }
}

// The stage outlives this graph, so it must not keep a handler that points into a destroyed
// object.
SignalGraph::~SignalGraph() { _stage.removeEventListener(platform::Stage::ENTER_FRAME, this, &SignalGraph::drawGraph); }

// Wipes the drawn line and puts the pen at the given point, so the next lineTo starts there. The
// current position moves with it, because drawGraph measures the next step from that.
void SignalGraph::restartCurve(int penX, int penY) {
    const auto& s = _signalGraphSettings;
    auto& g = _graph->graphics();
    g.clear();
    g.lineStyle(s.lineThickness, s.lineColour, s.lineAlpha, s.linePixelHinting);
    g.moveTo(penX, penY);
    _previousPositionX = _currentPositionX = penX;
    _currentPositionY = penY;
}

// With no reference yet, the time serves as its own reference and lands on _originX. The
// subtraction is done in double, so a time before the reference gives a negative offset instead of
// wrapping around.
int SignalGraph::xOf(uint32_t captureTime) const {
    const double reference = _timeReference.value_or(captureTime);
    return static_cast<int>(std::trunc(_originX + _scaleX * (static_cast<double>(captureTime) - reference)));
}

// The middle of the value range falls on _originY, and larger amplitudes get a larger y. With
// _scaleY 0.5, a range of 100 to 300 and origin 85, 300 gives 135 and 100 gives 35.
int SignalGraph::yOf(double amplitude) const {
    return static_cast<int>(std::trunc(_originY + _scaleY * (amplitude - (_signalMinValue + _signalMaxValue) / 2)));
}

void SignalGraph::updateSignalDataSet(const SignalDataSetObject& dataSet, double scaling) {
    if (_mode != SignalGraphModesEnum::STANDARD_MODE) throw SignalGraphError(ErrorManager::COMMAND_NOT_AUTHORIZED);
    _lockDrawing = true;
    const auto& incoming = dataSet.signalDataSet();
    std::vector<SignalData> merged;
    if (_signalTimeLineDataSet.empty()) {
        merged = incoming;
    } else if (!_signalAmplitudeDataSet.empty()) {
        // Pending samples are kept and only later ones are added: with 100 and 120 pending, an
        // incoming 110, 120, 140 adds just 140. Pending times without an amplitude are left out,
        // since the incoming data covers them.
        const size_t pending = _signalAmplitudeDataSet.size();
        for (size_t i = 0; i < pending; ++i) merged.push_back({_signalAmplitudeDataSet[i], _signalTimeLineDataSet[i]});
        const uint32_t last = _signalTimeLineDataSet[pending - 1];
        for (const auto& sample : incoming)
            if (sample.captureTime > last) merged.push_back(sample);
    } else {
        // Only times are pending here. Incoming samples before the first one are dropped, and if
        // they start after it a zero sample holds its place: pending 500, 520 with incoming 510,
        // 530 becomes 500 (amplitude 0), 510, 530.
        const uint32_t first = _signalTimeLineDataSet.front();
        if (!incoming.empty() && incoming.front().captureTime > first) merged.push_back({0, first});
        for (const auto& sample : incoming)
            if (sample.captureTime >= first) merged.push_back(sample);
    }
    if (merged.empty())
        throw SignalGraphError(
            ErrorManager::EMPTY_BUFFERS,
            "Cannot update signal dataset buffer because timeline and/or amplitude buffer(s) are empty.");
    const SignalDataSetObject result(std::move(merged));
    _signalAmplitudeDataSet.assign(result.signalAmplitudeDataSet().begin(), result.signalAmplitudeDataSet().end());
    _signalTimeLineDataSet.assign(result.signalTimelineDataSet().begin(), result.signalTimelineDataSet().end());
    // Range and scale come from the merged window, so they can change with each update; points
    // already drawn stay where they are.
    _signalMinValue = result.minValue();
    _signalMaxValue = result.maxValue();
    _signalAmplitude = result.SA();
    _signalScaling = scaling;
    // Set only when absent, so that successive windows continue along the same time axis.
    if (!_timeReference) _timeReference = result.timeOrigin();
    // A flat window has no span: it is drawn on the centre line instead of dividing by zero.
    _scaleY = _signalAmplitude > 0 ? scaling * _signalGraphSettings.graphHeight / _signalAmplitude : 0;
    start();
}

// Appends only times later than the last one pending, so overlapping timelines add no duplicates.
// The new times are compared with that last one and not with each other, so the caller must give
// them in ascending order. An empty timeline is accepted while times are still pending.
void SignalGraph::mergeTimeline(const std::vector<uint32_t>& timeline) {
    if (!_timeReference && !timeline.empty()) _timeReference = timeline.front();
    _lockDrawing = true;
    std::deque<uint32_t> merged = _signalTimeLineDataSet;
    if (merged.empty()) {
        merged.assign(timeline.begin(), timeline.end());
    } else {
        const uint32_t last = merged.back();
        for (uint32_t t : timeline)
            if (t > last) merged.push_back(t);
    }
    if (merged.empty())
        throw SignalGraphError(ErrorManager::EMPTY_BUFFERS,
                               "Cannot update signal timeline buffer because timeline buffer is empty.");
    _signalTimeLineDataSet = std::move(merged);
}

// Adds no amplitudes: once the pending ones run out, the curve goes on as a flat line at _originY.
void SignalGraph::updateSignalTimeLineDataSet(const std::vector<uint32_t>& timeline) {
    mergeTimeline(timeline);
    start();
}

// Recomputes the sine over all the pending times, not just the new ones. With a zero frequency or
// amplitude only the timeline grows, and amplitudes already pending are still drawn.
void SignalGraph::updateBuiltInSignalDataSet(const std::vector<uint32_t>& timeline, double frequency, double amplitude,
                                             double scaling) {
    if (_mode == SignalGraphModesEnum::STANDARD_MODE) throw SignalGraphError(ErrorManager::COMMAND_NOT_AUTHORIZED);
    mergeTimeline(timeline);
    if (frequency > 0 && amplitude > 0) {
        // Starts the new sine where the old one stands, so a change of rate makes no jump. With an
        // old amplitude of 2 and a first value of 0.5, asin gives pi/6; if the next value is lower
        // the wave is falling, and the phase becomes 5pi/6.
        double phase = 0;
        if (!_signalAmplitudeDataSet.empty() && _signalAmplitude > 0) {
            const double a0 = _signalAmplitudeDataSet[0];
            // Kept within asin's domain, so that a changed amplitude never gives a NaN phase.
            phase = std::asin(std::clamp(a0 / (_signalAmplitude / 2), -1.0, 1.0));
            if (_signalAmplitudeDataSet.size() > 1 && a0 > _signalAmplitudeDataSet[1]) phase = std::numbers::pi - phase;
        }
        // The queue has a front here, because mergeTimeline throws rather than leave it empty.
        const double t0 = _signalTimeLineDataSet.front();
        _signalAmplitudeDataSet.clear();
        // Times are in milliseconds and frequency in cycles per second: at 1.25 and phase 0, the
        // peak of amplitude / 2 comes 200 ms after t0.
        for (uint32_t t : _signalTimeLineDataSet)
            _signalAmplitudeDataSet.push_back(amplitude / 2 *
                                              std::sin(2 * std::numbers::pi * frequency * (t - t0) / 1000.0 + phase));
        _signalMinValue = -amplitude / 2;
        _signalMaxValue = amplitude / 2;
        _signalAmplitude = amplitude;
        _signalScaling = scaling;
        // The full swing covers scaling * graphHeight whatever the amplitude is.
        _scaleY = scaling * _signalGraphSettings.graphHeight / amplitude;
    }
    start();
}

// Comes last in each update, once queues and scale agree, because it lets drawGraph run again. A
// running blink timer is left alone, so frequent updates do not disturb its rhythm.
void SignalGraph::start() {
    _lockDrawing = false;
    _stage.addEventListener(platform::Stage::ENTER_FRAME, this, &SignalGraph::drawGraph);
    if (_isBlinkingCursor) {
        if (!_timerBlinkingCursor->running()) {
            _timerBlinkingCursor->addEventListener(platform::Timer::TIMER, this, &SignalGraph::cursorBlink);
            _timerBlinkingCursor->start();
        }
    } else {
        _cursor->setVisible(true);
    }
}

// Keeps the curve and the pending samples, so the next update resumes from them.
void SignalGraph::stopPlot() {
    _stage.removeEventListener(platform::Stage::ENTER_FRAME, this, &SignalGraph::drawGraph);
    if (_isBlinkingCursor) {
        _timerBlinkingCursor->stop();
        _timerBlinkingCursor->removeEventListener(platform::Timer::TIMER, this, &SignalGraph::cursorBlink);
    }
    _cursor->setVisible(false);
}

// Left-scroll has shifted the curve, so its x goes back to 0 along with the pen. The frame
// listener stays as it was, and the next data sets a new time reference.
void SignalGraph::clearPlot() {
    _timeReference.reset();
    _signalAmplitudeDataSet.clear();
    _signalTimeLineDataSet.clear();
    _graph->setX(0);
    restartCurve(_originX, _originY);
}

void SignalGraph::cursorBlink(const Event&) { _cursor->setVisible(!_cursor->visible()); }

void SignalGraph::drawGraph(const Event&) {
    if (_lockDrawing) return;
    // Saved before the position is overwritten: the scroll step and the top and bottom tests need
    // the point before this one.
    const int previousX = _currentPositionX, previousY = _currentPositionY;
    // A dry timeline is no fault of this frame: the next update brings more.
    if (_signalTimeLineDataSet.empty()) return;
    const uint32_t t = _signalTimeLineDataSet.front();
    _signalTimeLineDataSet.pop_front();
    const int x = xOf(t);
    int y = _originY;
    if (!_signalAmplitudeDataSet.empty()) {
        y = yOf(_signalAmplitudeDataSet.front());
        _signalAmplitudeDataSet.pop_front();
    }
    const auto displayMode = _signalGraphSettings.graphDisplayMode;
    if (displayMode == SignalGraphDisplayModesEnum::LOOPBACK_MODE) {
        // Wraps past the right edge. With the defaults _maxX is 125 + 243 = 368, and a sample 8040
        // ms after the reference gives x = 369. That sample becomes the new reference, so it
        // belongs at _originX, where restartCurve has already put the pen; no line is drawn for
        // it.
        if (x > _maxX) {
            restartCurve(_originX, y);
            _timeReference = t;
            dispatchBubbling(SignalGraphEvents::END_OF_TIMELINE_EVENT());
            return;
        }
        _cursor->setX(x);
    } else if (displayMode == SignalGraphDisplayModesEnum::LEFTSCROLL_MODE) {
        // Shifts the curve back by as much as the pen advances: a step from 368 to 371 moves
        // _graph from 0 to -3, and the new point still appears at 368.
        _graph->setX(_graph->x() - (x - previousX));
        _cursor->setX(_originX - 5);
    }
    _cursor->setY(y - 5);
    // Looks ahead at the next sample without taking it, so the last pending one reports nothing. A
    // smaller y is higher. On a plateau such as 60, 40, 40, 60 only the first 40 is a top, since
    // the second is not above its predecessor.
    if (!_signalAmplitudeDataSet.empty()) {
        const int next = yOf(_signalAmplitudeDataSet.front());
        if (y <= next && y < previousY)
            ApplicationEventDispatcher::dispatchEvent(SignalGraphBeatEvent(SignalGraphBeatEvent::SIGNAL_TOP));
        else if (y >= next && y > previousY)
            ApplicationEventDispatcher::dispatchEvent(SignalGraphBeatEvent(SignalGraphBeatEvent::SIGNAL_BOTTOM));
    }
    _graph->graphics().lineTo(x, y);
    _previousPositionX = previousX;
    _currentPositionX = x;
    _currentPositionY = y;
}
