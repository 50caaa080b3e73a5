/*
 * Builds a console screen from two XML files and the application's skin library, then animates it
 * from a one-second timer with no sensor behind it. The settings file gives the positions and
 * widget parameters, the texts file the wording. build runs once: it registers the skins, creates
 * the widgets, puts them on the root and starts the first measure. From then on tick alone drives
 * the screen, choosing what to show from the number of seconds since startMeasure, which it calls
 * again after each pause.
 */
#include "ConsoleDemo.hpp"

#include "framework/gui/graphscreen/GraphScreen.hpp"
#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/gui/miscalleneous/beatingheart/BeatingHeartTriggeringTypeEnum.hpp"
#include "framework/gui/miscalleneous/pulseparameterbox/PulseParameterBox.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/FrameClip.hpp"
#include "platform/package/Package.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {
// The error text carries the path, since Impl loads two files in a row. A document that does not
// parse throws while Impl is constructed, before build has put anything on the root.
XmlDocument load(const std::string& path) {
    std::string error;
    auto document = XmlDocument::parse(Package::readFile(path), &error);
    if (!document) throw PlatformError(path + ": " + error);
    return std::move(*document);
}

// Counted in ticks: seconds 1 to 3 prepare, 4 to 33 are the run, 34 to 38 leave the result
// standing, and second 39 begins the next measure.
constexpr int runSeconds = 30;
constexpr int preparationSeconds = 3;
constexpr int pauseSeconds = 5;
constexpr double bpm = 72;
}  // namespace

struct ConsoleDemo::Impl {
    XmlDocument settings = load("VeltrinWatchLikeMobileConsole.xml");
    XmlDocument texts = load("languages/VeltrinMobileConsole_en_EN.xml");
    SkinLibrary& skin = SkinLibrary::application();
    std::shared_ptr<SignalGraph> graph;
    std::shared_ptr<PulseParameterBox> box;
    std::shared_ptr<BeatingHeart> heart;
    std::shared_ptr<GraphScreen> screen;
    std::shared_ptr<MessageQueueBox> mainBox, smallBox;
    std::shared_ptr<FrameClip> timeBar;
    // Declared after the widgets, so destroyed before them: its listener holds a bare this and
    // reaches them through tick.
    Timer seconds{1000, 0};
    int second = 0;
    uint32_t nextCaptureMs = 0;

    XmlList screenFragment(const XmlDocument& document, const std::string& name) const {
        return document.root().children("graphScreen").children(name);
    }
    // std::stod throws on text that does not begin with a number, so an element placed here needs
    // both coordinates in the settings.
    Point place(const std::string& element) const {
        const auto at = settings.root().children(element);
        return {std::stod(at.attribute("xpos")), std::stod(at.attribute("ypos"))};
    }
    void put(DisplayRoot& root, const std::shared_ptr<DisplayObject>& piece, const std::string& element) {
        const Point p = place(element);
        piece->moveTo(p.x, p.y);
        root.addChild(piece);
    }

    void build(DisplayRoot& root, bool beep) {
        // The skins must be registered before the first createGraphic below, which looks a symbol
        // up by name. The order of the put calls is the stacking order, the background lowest.
        VeltrinConsoleSkin::registerIn(skin);
        put(root, skin.createGraphic("consoleBackground"), "consoleBg");
        put(root, skin.createGraphic("ConsoleBase"), "console");
        timeBar = skin.createClip("TimeBar");
        put(root, timeBar, "timeBar");
        put(root, skin.createGraphic("StartStopButtonActive"), "startStopButton");
        put(root, skin.createGraphic("MessageFrame"), "messageFrame");

        graph = std::make_shared<SignalGraph>(skin.createGraphic("GraphCursor"), screenFragment(settings, "topSignalGraph"));
        heart = std::make_shared<BeatingHeart>(skin.createGraphic("Heart"), skin.createSound("PulseBeat"),
                                               BeatingHeartTriggeringTypeEnum::EVENT_TRIGGERED);
        heart->setBeepWithPulse(beep);
        // The box is handed the heart, and the screen the graph and the box, so they have to be
        // created in this order.
        box = std::make_shared<PulseParameterBox>(screenFragment(settings, "topHealthParameterBox"),
                                                  screenFragment(texts, "topHealthParameterBox"), heart);
        screen = std::make_shared<GraphScreen>(graph, box, settings.root().children("graphScreen"));
        root.addChild(screen);
        mainBox = std::make_shared<MessageQueueBox>(screenFragment(settings, "messageQueueBox"),
                                                    screenFragment(texts, "messageQueueBox"), nullptr,
                                                    skin.symbolFactory("WarningSymbol"));
        smallBox = std::make_shared<MessageQueueBox>(screenFragment(settings, "smallMessageQueueBox"),
                                                     screenFragment(texts, "smallMessageQueueBox"));
        root.addChild(mainBox);
        root.addChild(smallBox);
        seconds.addEventListener(Timer::TIMER, [this](const Event&) { tick(); });
        // Sets the count to 0 before the timer starts, so the first tick is second 1.
        startMeasure();
        seconds.start();
    }

    void startMeasure() {
        second = 0;
        timeBar->gotoAndStop(1);
        graph->stopPlot();
        graph->clearPlot();
        mainBox->init();
        smallBox->init();
        box->init();
        box->disable();
        smallBox->addMessage("detectingFinger");
        mainBox->addMessage("detectingFingerInstructions");
    }

    // One second of capture times, a sample every 50 ms, continuing the curve.
    void feedCurve() {
        // Twenty steps of 50 ms make the 1000 ms that pass between two ticks: the first call gives
        // 0 to 950, the next 1000 to 1950. startMeasure leaves nextCaptureMs alone, so capture
        // times keep rising from one measure to the next.
        std::vector<uint32_t> timeline;
        for (int i = 0; i < 20; ++i, nextCaptureMs += 50) timeline.push_back(nextCaptureMs);
        graph->updateBuiltInSignalDataSet(timeline, bpm / 60, 2, 0.8);
    }

    void tick() {
        ++second;
        if (second == 1) {
            smallBox->addMessage("fingerDetected");
            smallBox->addMessage("calibrating");
            mainBox->addMessage("fingerDetected");
            mainBox->addMessage("calibratingInstructions");
            box->enable();
        } else if (second == preparationSeconds) {
            smallBox->addMessage("searchingPulse", true);
            // Two seconds of curve go in before the run and each run second adds one more, so the
            // data keeps that lead over the clock.
            feedCurve();
            feedCurve();
        } else if (second > preparationSeconds && second <= preparationSeconds + runSeconds) {
            // Runs from 1 to 30, as second goes from 4 to 33.
            const int run = second - preparationSeconds;
            feedCurve();
            // A slight drift, as a live mean would show.
            box->enable(std::to_string(static_cast<int>(std::lround(bpm + 2 * std::sin(run / 5.0)))));
            smallBox->addMessage("runningMeasure", true);
            if (run == 12) mainBox->addMessage("lowLight");
            // The time left goes from 29 down to 0. The first flag is false at run 13 alone, the
            // tick after lowLight was added.
            mainBox->displayTimeLeftMessage("runningInstructions", std::to_string(runSeconds - run), run != 13, false);
            // Multiplies before dividing, as run / runSeconds would be 0 in integers until the
            // last second. Run 1 gives frame 3, run 15 frame 31 and run 30 frame 61.
            timeBar->gotoAndStop(1 + run * 60 / runSeconds);
            // This same tick has just enabled the box with 71 (72 + 2 * sin(6), rounded), so the
            // freeze must come after it for 72 to be the final value.
            if (run == runSeconds) {
                graph->stopPlot();
                box->freeze(std::string("72"));
                smallBox->addMessage("endOfMeasure", true, true);
                mainBox->addMessage("endOfMeasure", true, true);
            }
        } else if (second > preparationSeconds + runSeconds + pauseSeconds) {
            startMeasure();
        }
    }
};

ConsoleDemo::ConsoleDemo(DisplayRoot& root, bool beepWithPulse) : _impl(std::make_unique<Impl>()) {
    _impl->build(root, beepWithPulse);
}

// Defined here because Impl is only declared in the header, and unique_ptr needs the complete type
// to delete it.
ConsoleDemo::~ConsoleDemo() = default;
