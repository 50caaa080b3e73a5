/*
 * Builds graph screens from the shipped settings, or from small XML texts, and checks their
 * layout, their refusals and their rendered pixels. Graph, pulse box and heart come from the
 * console's skin, and the fixture's virtual runtime drives the stage. The rendering test feeds a
 * signal through the graph, lets time pass and then counts colours in a picture.
 */
#include "ConsoleFiles.hpp"

#include "framework/gui/graphscreen/GraphScreen.hpp"
#include "framework/gui/graphscreen/GraphScreenError.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "support/PopUpRecorder.hpp"
#include "support/QtTestApplication.hpp"

#include <QImage>
#include <gtest/gtest.h>

using namespace platform;
using testing_console::parsed;

namespace {
// The returned lists refer to the settings document, which stays loaded for the whole run.
XmlList screenElement() { return testing_console::consoleSettings().root().children("graphScreen"); }
XmlList fragment(const std::string& name) { return screenElement().children(name); }
XmlList translation(const std::string& name) {
    return testing_console::consoleTranslations().root().children("graphScreen").children(name);
}

class GraphScreenTest : public ::testing::Test {
protected:
    // Registers the skin before a test can ask it for symbols. At 20 frames a second one frame
    // lasts 50 ms, the step used for the timeline of the rendering test.
    GraphScreenTest() {
        VeltrinConsoleSkin::registerIn(skin);
        runtime.stage().setFrameRate(20);
        runtime.stage().start();
    }
    // Makes a new graph on each call, as does box() for its box, so that several screens in one
    // test never share a child.
    std::shared_ptr<SignalGraph> graph() {
        return std::make_shared<SignalGraph>(skin.createGraphic("GraphCursor"), fragment("topSignalGraph"));
    }
    std::shared_ptr<PulseParameterBox> box() {
        // The heart is event triggered: it beats with the tops and bottoms of the curve and not on
        // a timer.
        auto heart = std::make_shared<BeatingHeart>(skin.createGraphic("Heart"), skin.createSound("PulseBeat"),
                                                    BeatingHeartTriggeringTypeEnum::EVENT_TRIGGERED);
        return std::make_shared<PulseParameterBox>(fragment("topHealthParameterBox"),
                                                   translation("topHealthParameterBox"), heart);
    }

    testing_support::PopUpRecorder popUps;
    VirtualRuntime runtime;
    SkinLibrary skin;
};
}  // namespace

TEST_F(GraphScreenTest, StandsWhereTheShippedElementSaysWithoutASplit) {
    GraphScreen screen(graph(), box(), screenElement());
    EXPECT_EQ(screen.x(), 0);
    EXPECT_EQ(screen.splitLine(), nullptr);
    EXPECT_EQ(screen.numChildren(), 2u);
    EXPECT_EQ(screen.bottomSignalGraph(), nullptr);

    // An empty list is accepted and brings the defaults, split line included, whereas an absent
    // element is refused, as the next test shows.
    GraphScreen defaults(graph(), box(), XmlList());
    EXPECT_EQ(defaults.x(), 480);
    EXPECT_EQ(defaults.y(), 100);
    ASSERT_NE(defaults.splitLine(), nullptr);
    EXPECT_EQ(defaults.getChildIndex(*defaults.splitLine()), 1u);  // between the graph and the box
    EXPECT_EQ(defaults.splitLine()->graphics().commands()[1], (Graphics::Command{Graphics::MoveTo{84, 5}}));

    // A bottom graph without a bottom box is dropped without an error, so the lower half exists as
    // a pair or not at all.
    GraphScreen onlyHalf(graph(), box(), screenElement(), nullptr, graph(), nullptr);
    EXPECT_EQ(onlyHalf.bottomSignalGraph(), nullptr);
    EXPECT_EQ(onlyHalf.bottomHealthParameterBox(), nullptr);
}

TEST_F(GraphScreenTest, RefusesMissingPiecesAndBadSplits) {
    EXPECT_THROW(GraphScreen(nullptr, box(), screenElement()), GraphScreenError);
    EXPECT_THROW(GraphScreen(graph(), box(), std::nullopt), GraphScreenError);
    struct Case {
        std::string xml;
        int id;
    };
    // In order: ypos absent, ypos not a number, the second split position absent, and that
    // position not a number. Absent and unreadable values must give different error ids.
    for (const Case& c :
         {Case{R"(<graphScreen xpos="0"/>)", ErrorManager::MISSING_PARAMETER},
          Case{R"(<graphScreen xpos="0" ypos="y"/>)", ErrorManager::INVALID_PARAMETER},
          Case{R"(<graphScreen xpos="0" ypos="0" leftRightScreenSplit="true" splitPosY0="1"/>)",
               ErrorManager::MISSING_PARAMETER},
          Case{R"(<graphScreen xpos="0" ypos="0" leftRightScreenSplit="true" splitPosY0="1" splitPosY1="x"/>)",
               ErrorManager::INVALID_PARAMETER}}) {
        try {
            GraphScreen screen(graph(), box(), XmlList({parsed(c.xml).root()}));
            FAIL() << c.xml;
        } catch (const GraphScreenError& error) {
            EXPECT_EQ(error.errorID(), c.id) << c.xml;
        }
    }
    // With neither split position given there is no error and no split line.
    GraphScreen yes(graph(), box(),
                    XmlList({parsed(R"(<graphScreen xpos="0" ypos="0" leftRightScreenSplit="TRUE"/>)").root()}));
    EXPECT_EQ(yes.splitLine(), nullptr);
}

TEST_F(GraphScreenTest, RendersARunningCurveAndAValue) {
    testing_support::ensureQtApplication();
    QtRasterizer rasterizer;
    auto topGraph = graph();
    auto topBox = box();
    GraphScreen screen(topGraph, topBox, screenElement());
    std::vector<uint32_t> timeline;
    // Runs from 0 to 4000 inclusive, which makes 81 time points, one for each frame of the 4000 ms
    // advanced below and one for the start.
    for (uint32_t t = 0; t <= 4000; t += 50) timeline.push_back(t);
    // 72 beats a minute are 1.2 a second; the division has to be done in floating point, as
    // integers would give 1.
    topGraph->updateBuiltInSignalDataSet(timeline, 72 / 60.0, 2, 1);
    // Sets the value to draw and also starts the heart, which the last check expects to be red.
    topBox->enable(std::string("72"));
    runtime.advance(4000);  // 80 samples drawn; the curve fills the 152-px window from the right

    // A black background adds nothing to the blue and white counts.
    const BitmapData picture = QtRasterizer::toBitmapData(QtRasterizer::renderImage(screen, 320, 480, 0x000000));
    // Counts pixels with strong blue and weak red, so the white digits and the red heart are left
    // out. The upper bounds are exclusive.
    const auto blueIn = [&](int x0, int x1, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = picture.getPixel32(x, y);
                ink += (p & 0xFF) > 120 && ((p >> 16) & 0xFF) < 120;
            }
        return ink;
    };
    EXPECT_GT(blueIn(130, 236, 201, 245), 40);  // the curve inside its window
    // Not a single blue pixel is tolerated beside the window, whereas inside it a minimum is
    // enough, as the exact count depends on antialiasing.
    EXPECT_EQ(blueIn(0, 83, 190, 260), 0);      // clipped on the left of the window
    EXPECT_EQ(blueIn(238, 320, 190, 260), 0);   // and on its right
    // The value "72" in white, ending at x 174 on its line.
    int white = 0;
    // Masks out alpha and counts pure white only, so the blended edges of the digits do not add to
    // it.
    for (int y = 139; y < 190; ++y)
        for (int x = 120; x < 175; ++x) white += (picture.getPixel32(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GT(white, 30);
    // The heart is red at its place.
    EXPECT_EQ(picture.getPixel32(188, 152) & 0xFFFFFF, 0xFF0000u);
}
