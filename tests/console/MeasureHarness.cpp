/*
 * Runs a console and its engine in virtual time and records what a user would notice. The
 * constructor starts the stage and registers the listeners; loadAndRun then builds the console,
 * attaches an engine and runs it, and has to come before the methods that look at buttons. Tests
 * press the start button through pointer events on the display root and move the clock on.
 * Meanwhile a frame listener collects the texts of both message boxes and a bus listener collects
 * the flash notices.
 */
#include "MeasureHarness.hpp"

#include "framework/gui/messagequeuebox/MessageQueueBox.hpp"
#include "framework/healthsensors/sensorconfig/SensorAppConfig.hpp"
#include "framework/toolbox/event/ApplicationEventDispatcher.hpp"
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/VeltrinMobileConsole.hpp"
#include "healthsensors/veltrin/gui/mobiles/event/ConsoleEvent.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/runtime/Stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace console_tests {

namespace {

// After everything else of a display frame, as the screen would be drawn.
constexpr int AFTER_THE_FRAME = -2000;

// Compares with the last recorded text, so "A", blank, "A" is recorded as a single "A", while "A",
// "B", "A" gives three entries.
void recordChange(std::vector<std::string>& texts, const std::string& text) {
    if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
}

}  // namespace

MeasureHarness::MeasureHarness(platform::SyntheticCamera::Settings cameraSettings)
    : camera(std::make_shared<platform::SyntheticCamera>(std::move(cameraSettings))), defaultCamera(camera) {
    runtime.stage().start();
    root = platform::DisplayRoot::of(runtime.stage());
    // A text that is set and replaced within the same frame is not recorded, since the boxes are
    // read once, at the end of it.
    runtime.stage().addEventListener(platform::Stage::ENTER_FRAME, this, &MeasureHarness::recordTexts, AFTER_THE_FRAME);
    for (const auto* type : {&ConsoleEvent::CONSOLE_SWITCH_FLASH_ON, &ConsoleEvent::CONSOLE_SWITCH_FLASH_OFF})
        ApplicationEventDispatcher::addEventListener(*type, this, &MeasureHarness::onFlash);
}

// The dispatcher is reached through static calls and does not go away with the harness, so the
// listeners are taken off by hand, with the same types and method as in the constructor.
MeasureHarness::~MeasureHarness() {
    for (const auto* type : {&ConsoleEvent::CONSOLE_SWITCH_FLASH_ON, &ConsoleEvent::CONSOLE_SWITCH_FLASH_OFF})
        ApplicationEventDispatcher::removeEventListener(*type, this, &MeasureHarness::onFlash);
    // There is no console if loadAndRun was not called, and no parent if it stopped before
    // addChild.
    if (console && console->parent()) root->removeChild(*console);
}

void MeasureHarness::loadAndRun(std::shared_ptr<ICameraSensor> sensor) {
    // A test that edits the settings first sets up the configuration itself, and that set-up is
    // kept.
    if (!SensorAppConfig::isSetUp()) setUpConfiguration();
    console = makeConsole();
    settle();
    // Attaching is refused until the console is loaded. A failure here leaves this method only:
    // the caller goes on, with no engine.
    ASSERT_EQ(console->state(), 2) << ::testing::PrintToString(errorsShown());
    auto conditions =
        std::dynamic_pointer_cast<VeltrinMeasurementConditions>(SensorAppConfig::sensorMeasurementConditions());
    if (!sensor) sensor = std::make_shared<MobileCameraSensor>();
    engine = std::make_shared<Veltrin>(std::move(sensor), runtime.stage(),
                                       SensorAppConfig::applicationSensorMode(), conditions);
    console->attachHealthSensor(engine);
    root->addChild(console);
    console->run();
    settle();
}

bool MeasureHarness::startOffered() const {
    return console->startButtonActive()->visible() && !console->startButtonInactive()->visible();
}

bool MeasureHarness::pressStart() {
    if (!startOffered()) return false;
    // Bounds are asked for in the root's coordinates, the ones pointerDown and pointerUp are
    // given: x 100 and width 40 press at 120.
    const platform::Rectangle bounds = console->startButtonActive()->getBounds(root.get());
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
    root->pointerDown(x, y);
    root->pointerUp(x, y);
    return true;
}

size_t MeasureHarness::endsOfMeasure() const {
    return std::count(consoleEvents().begin(), consoleEvents().end(), "consoleEndOfMeasure");
}

// Ends announced before the call do not count. Time moves in 50 ms steps, so a limit of 120 runs
// three steps, 150 ms, and a limit of 0 returns false without moving.
bool MeasureHarness::advanceUntilEndOfMeasure(uint64_t limitMs) {
    const size_t before = endsOfMeasure();
    for (uint64_t waited = 0; waited < limitMs; waited += 50) {
        runtime.advance(50);
        if (endsOfMeasure() > before) return true;
    }
    return false;
}

void MeasureHarness::recordTexts(const platform::Event&) {
    // Frames can pass before the console or its message boxes exist.
    if (!console || !console->messageQueueBox()) return;
    recordChange(_mainTexts, console->messageQueueBox()->bodyTextField().text());
    recordChange(_smallTexts, console->smallMessageQueueBox()->bodyTextField().text());
}

// With the lists empty, a text still on screen is recorded again at the next frame. The console
// events are not cleared, so endsOfMeasure keeps counting across measures.
void MeasureHarness::clearRecords() {
    _mainTexts.clear();
    _smallTexts.clear();
    _flashNotices.clear();
}

}  // namespace console_tests
