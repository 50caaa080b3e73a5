/*
 * Plots samples on a SignalGraph frame by frame on virtual time and checks where the curve, clip
 * and cursor end up. Tests hand the graph windows of samples or bare capture times, step the stage
 * with frames and read the points back from the curve's drawing commands; the graph takes one
 * pending sample a frame. Beats travel another way, through the application-wide dispatcher into a
 * string of T and B. The fixture starts the stage before a graph exists and removes its listeners
 * at the end.
 */
#include "ConsoleFiles.hpp"

#include "framework/gui/graphs/signalgraph/SignalGraph.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphBeatEvent.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphError.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphEvents.hpp"
#include "framework/gui/graphs/signalgraph/SignalGraphModesEnum.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "framework/toolbox/signalprocessing/SignalDataSetObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "support/PopUpRecorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace platform;
using testing_console::parsed;

namespace {
XmlList shippedFragment() {
    return testing_console::consoleSettings().root().children("graphScreen").children("topSignalGraph");
}

// With 152 px for 5000 ms, one ms is 0.0304 px and a 50 ms step is 1.52 px. An empty value in
// changes leaves the attribute present but empty; it does not remove it.
XmlList fragmentWith(const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> attributes = {
        {"xorigin", "84"},       {"yorigin", "223"},       {"width", "152"},        {"height", "43"},
        {"graphMode", "0"},      {"displayMode", "0"},     {"lineThickness", "1.5"}, {"lineColour", "0x33B5E5"},
        {"lineAlpha", "0.8"},    {"linePixelHinting", "true"}, {"cursorBlinkSpeed", "10"}, {"timeLineSpan", "5000"}};
    for (const auto& [name, value] : changes) attributes[name] = value;
    std::string xml = "<topSignalGraph";
    for (const auto& [name, value] : attributes) xml += " " + name + "=\"" + value + "\"";
    return XmlList({parsed(xml + "/>").root()});
}

// The circle spans 0 to 10 in its own space, so its middle lies 5 px right of and below the
// symbol's position.
std::shared_ptr<DisplayObject> cursorSymbol() {
    auto cursor = std::make_shared<Shape>();
    cursor->graphics().beginFill(0xFFFFFF);
    cursor->graphics().drawCircle(5, 5, 5);
    return cursor;
}

// Sample i is captured at from + i * step: window(1000, 50, {1, 2, 3}) gives 1000, 1050 and 1100
// ms.
SignalDataSetObject window(uint32_t from, uint32_t step, const std::vector<double>& amplitudes) {
    std::vector<SignalData> samples;
    for (size_t i = 0; i < amplitudes.size(); ++i)
        samples.push_back({amplitudes[i], from + static_cast<uint32_t>(i) * step});
    return SignalDataSetObject(samples);
}

class SignalGraphTest : public ::testing::Test {
protected:
    SignalGraphTest() {
        // Twenty frames a second make a frame 50 ms long, the figure that frames multiplies by, so
        // the two must change together.
        runtime.stage().setFrameRate(20);
        runtime.stage().start();
        topListener = ApplicationEventDispatcher::addEventListener(SignalGraphBeatEvent::SIGNAL_TOP,
                                                                   [this](const Event&) { beats += "T"; });
        bottomListener = ApplicationEventDispatcher::addEventListener(SignalGraphBeatEvent::SIGNAL_BOTTOM,
                                                                      [this](const Event&) { beats += "B"; });
    }
    // The dispatcher is reached through static calls and is not tied to the fixture's life, while
    // the listeners hold this. Left in place, they would write to a destroyed object at a later
    // test's beats.
    ~SignalGraphTest() override {
        ApplicationEventDispatcher::removeEventListener(SignalGraphBeatEvent::SIGNAL_TOP, topListener);
        ApplicationEventDispatcher::removeEventListener(SignalGraphBeatEvent::SIGNAL_BOTTOM, bottomListener);
    }
    void frames(int n) { runtime.advance(static_cast<uint64_t>(n) * 50); }
    // The points of the curve after the starting move, in the graph's space (the shape's offset applied).
    std::vector<std::pair<int, int>> drawnPoints(const SignalGraph& graph) {
        std::vector<std::pair<int, int>> points;
        // Commands other than LineTo are skipped. The offset is added to x alone, because the
        // curve scrolls sideways. The casts truncate toward zero, so a y of 201.5 reads as 201.
        for (const auto& c : graph.curve().graphics().commands())
            if (const auto* line = std::get_if<Graphics::LineTo>(&c))
                points.emplace_back(static_cast<int>(line->x + graph.curve().x()), static_cast<int>(line->y));
        return points;
    }

    testing_support::PopUpRecorder popUps;
    VirtualRuntime runtime;
    std::string beats;
    uint64_t topListener = 0, bottomListener = 0;
};
}  // namespace

TEST_F(SignalGraphTest, TheShippedSettingsPlaceTheCurveAndItsClip) {
    SignalGraph graph(cursorSymbol(), shippedFragment());
    EXPECT_EQ(graph.mode(), SignalGraphModesEnum::SIN_WAVE_1_MODE);
    // The clip is centred on the line at 223: 223 - 21.5 = 201.5 and 223 + 21.5 = 244.5. Across,
    // it runs from 84 to 84 + 152 = 236.
    const Rectangle clip = graph.clip()->getBounds(&graph);
    EXPECT_DOUBLE_EQ(clip.x, 84);
    EXPECT_DOUBLE_EQ(clip.right(), 236);
    EXPECT_DOUBLE_EQ(clip.y, 201.5);
    EXPECT_DOUBLE_EQ(clip.bottom(), 244.5);
    // The indexes pin the stacking order, with the cursor lowest and the curve drawn over it.
    EXPECT_EQ(graph.getChildIndex(graph.cursor()), 0u);
    EXPECT_EQ(graph.getChildIndex(graph.curve()), 1u);
    EXPECT_EQ(graph.getChildIndex(*graph.clip()), 2u);

    // Samples 50 and 100 ms after the first: 236 + 1.52 and 236 + 3.04, truncated.
    graph.updateBuiltInSignalDataSet({1000, 1050, 1100}, 1, 2, 1);
    EXPECT_EQ(graph.xOf(1000), 236);
    EXPECT_EQ(graph.xOf(1050), 237);
    EXPECT_EQ(graph.xOf(1100), 239);
    frames(3);
    // The newest point was placed at 239, so the shape moves by 236 - 239 = -3.
    EXPECT_DOUBLE_EQ(graph.curve().x(), -3);  // scrolled so that the newest point stays at 236
    EXPECT_EQ(drawnPoints(graph).back().first, 236);
    // 231 + 5 puts the middle of the circle on the newest point at 236.
    EXPECT_EQ(graph.cursor().x(), 231);
}

TEST_F(SignalGraphTest, TheSineSwingsAboutTheCentreLineAndAnnouncesItsTopsAndBottoms) {
    SignalGraph graph(cursorSymbol(), shippedFragment());
    std::vector<uint32_t> timeline;
    for (uint32_t t = 0; t <= 3000; t += 50) timeline.push_back(t);  // 0 is a capture time like any other
    // At one period a second, bottoms fall at 250, 1250 and 2250 ms and tops at 750, 1750 and
    // 2750.
    graph.updateBuiltInSignalDataSet(timeline, 1, 4, 1);
    // The reference is optional, so a first capture time of 0 can be told from having no
    // reference.
    EXPECT_EQ(graph.timeReference(), std::optional<uint32_t>(0));
    // The times from 0 to 3000 in steps of 50 are 61 samples, so 61 frames use up the timeline.
    frames(61);
    int top = 1000, bottom = -1000;
    for (const auto& [x, y] : drawnPoints(graph)) top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_EQ(top, 201);  // 21.5 px about y 223, truncated toward zero
    EXPECT_EQ(bottom, 244);
    // One second per period: a bottom at 250 ms (the larger amplitude lies lower), a top at 750 ms...
    EXPECT_EQ(beats, "BTBTBT");
    EXPECT_EQ(graph.pendingTimeline(), 0u);
    frames(10);  // a dry timeline is not an error
    EXPECT_TRUE(popUps.requests().empty());
}

TEST_F(SignalGraphTest, BeatsGoWithTheFirstSampleOfAPlateau) {
    SignalGraph graph(cursorSymbol(), fragmentWith({}));
    // Amplitudes mapped 1:1 onto y about 223 (SA 43 over a height of 43): y 201, 244, 242, 242, 243,
    // 244, 241, 244. The pen starts on the centre line, so the first sample is a top; the plateau at
    // 242 beats on its first sample; the last sample, with no amplitude after it, never beats.
    graph.updateSignalDataSet(window(0, 50, {0, 43, 41, 41, 42, 43, 40, 43}));
    frames(8);
    // In turn: T at 201, B at 244, T at the first 242, B at the second 244 and T at 241. The
    // closing 244 stays silent.
    EXPECT_EQ(beats, "TBTBT");
}

TEST_F(SignalGraphTest, MergesOverlappingWindowsAndKeepsPendingSamples) {
    SignalGraph graph(cursorSymbol(), fragmentWith({}));
    graph.updateSignalDataSet(window(1000, 50, {1, 2, 3}));
    // The samples at 900 and 950 lie before the pending ones and are dropped, those at 1000 to
    // 1100 are already pending and keep their values against the 9s, and 1150 and 1200 are added,
    // which makes five.
    graph.updateSignalDataSet(window(900, 50, {9, 9, 9, 9, 9, 7, 8}));  // 900 .. 1200
    EXPECT_EQ(graph.pendingTimeline(), 5u);  // 1000 .. 1200
    frames(5);
    const auto points = drawnPoints(graph);
    ASSERT_EQ(points.size(), 5u);
    // A larger amplitude lies lower, so 1 is drawn above 3. Had the 9s replaced them, the two
    // heights would be equal.
    EXPECT_LT(points[0].second, points[2].second);  // the pending 1, 2, 3 kept their values
    EXPECT_EQ(graph.timeReference(), std::optional<uint32_t>(1000));
}

TEST_F(SignalGraphTest, AFlatWindowRunsOnTheCentreLine) {
    SignalGraph graph(cursorSymbol(), fragmentWith({}));
    // Equal amplitudes leave a span of zero, which cannot be scaled to the height, so the centre
    // line at 223 stands in.
    graph.updateSignalDataSet(window(0, 50, {5, 5, 5, 5}));
    frames(4);
    for (const auto& [x, y] : drawnPoints(graph)) EXPECT_EQ(y, 223);
}

TEST_F(SignalGraphTest, LoopBackWrapsOnTheSampleBeyondTheRightEdge) {
    SignalGraph graph(cursorSymbol(), fragmentWith({{"displayMode", "1"}}));
    int wraps = 0;
    graph.addEventListener(SignalGraphEvents::END_OF_TIMELINE, [&](const Event&) { ++wraps; });
    // 5000 ms over 152 px: 0.0304 px per ms; 5000 ms later is exactly the right edge.
    graph.updateSignalDataSet(window(0, 2500, {1, 2, 3, 4}));  // x 84, 160, 236, 312
    // The third sample lands at 84 + 5000 * 0.0304 = 236. The edge itself still belongs to the
    // graph, so there is no wrap yet.
    frames(3);
    EXPECT_EQ(wraps, 0);
    // Here the cursor's x is the sample's own x, unlike the scrolling display, where it is 5 px
    // less.
    EXPECT_EQ(graph.cursor().x(), 236);
    frames(1);
    EXPECT_EQ(wraps, 1);
    // The sample that would have landed at 312 causes the wrap: its time becomes the new reference
    // and the curve starts again with no line drawn.
    EXPECT_EQ(graph.timeReference(), std::optional<uint32_t>(7500));
    EXPECT_TRUE(drawnPoints(graph).empty());
}

TEST_F(SignalGraphTest, StopClearAndModeRefusals) {
    // A blink speed of 0 gives a cursor that does not blink; it still stays hidden until samples
    // arrive.
    SignalGraph graph(cursorSymbol(), fragmentWith({{"cursorBlinkSpeed", "0"}}));
    EXPECT_FALSE(graph.cursor().visible());
    // The fragment selects graph mode 0, which plots supplied samples and refuses the built-in
    // waves.
    EXPECT_THROW(graph.updateBuiltInSignalDataSet({1, 2}, 1, 1), SignalGraphError);
    graph.updateSignalDataSet(window(0, 50, {1, 2, 3, 4}));
    EXPECT_TRUE(graph.cursor().visible());  // steady cursor
    frames(2);
    graph.stopPlot();
    EXPECT_FALSE(graph.cursor().visible());
    frames(5);
    EXPECT_EQ(drawnPoints(graph).size(), 2u);
    // The stop left the samples at 100 and 150 ms pending. New capture times set the plot going
    // again, and two frames draw those two, giving 2 + 2 = 4 points.
    graph.updateSignalTimeLineDataSet({150, 200});
    frames(2);
    EXPECT_EQ(drawnPoints(graph).size(), 4u);  // resumed where it stopped
    graph.stopPlot();
    graph.clearPlot();
    EXPECT_FALSE(graph.timeReference().has_value());
    EXPECT_TRUE(drawnPoints(graph).empty());
    EXPECT_THROW(graph.updateSignalTimeLineDataSet({}), SignalGraphError);
}

TEST_F(SignalGraphTest, RefusesBadSettings) {
    struct Case {
        std::map<std::string, std::string> changes;
        int id;
    };
    // An empty attribute counts as missing and an unusable one as invalid. 4999 and 15001 are
    // spans just outside the accepted range; 5000 is accepted further down.
    const Case cases[] = {
        {{{"height", ""}}, ErrorManager::MISSING_PARAMETER},   {{{"lineColour", ""}}, ErrorManager::MISSING_PARAMETER},
        {{{"width", "wide"}}, ErrorManager::INVALID_PARAMETER}, {{{"graphMode", "2"}}, ErrorManager::INVALID_PARAMETER},
        {{{"timeLineSpan", "4999"}}, ErrorManager::INVALID_PARAMETER},
        {{{"timeLineSpan", "15001"}}, ErrorManager::INVALID_PARAMETER},
    };
    for (const auto& c : cases) {
        // FAIL ends the test at the first settings that get through, while a wrong id is noted and
        // the loop goes on. The attribute name labels the failure, so a case needs at least one
        // change.
        try {
            SignalGraph graph(cursorSymbol(), fragmentWith(c.changes));
            FAIL() << c.changes.begin()->first;
        } catch (const SignalGraphError& error) {
            EXPECT_EQ(error.errorID(), c.id) << c.changes.begin()->first;
        }
    }
    // The cursor symbol is required, but the settings may be left out, which gives a span of 8000
    // ms.
    EXPECT_THROW(SignalGraph(nullptr), SignalGraphError);
    SignalGraph defaults(cursorSymbol());
    EXPECT_EQ(defaults.signalGraphSettings().timeLineSpan, 8000u);
    SignalGraph lowest(cursorSymbol(), fragmentWith({{"timeLineSpan", "5000"}, {"width", "-3"}}));
    EXPECT_EQ(lowest.signalGraphSettings().graphWidth, 0u);  // not wrapped to a huge width
}
