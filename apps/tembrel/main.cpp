// The application's entry. By default it starts the whole application in a window: the splash, then
// the five tabs, on the machine's camera (the native camera extension where it reports a camera and
// a torch, else the runtime's camera), or on a recording of mean colours with --csv. With --console it
// shows the measurement console alone, centred as the measure screen centres it. With --screenshots it
// writes PNG pictures of the screen and ends by itself, which needs no display server: the whole
// application walks a user's journey on the recording (or tours its tabs without one), with a picture
// at each step; the console starts the measure, with a picture every second, closes its pop-ups as a
// person would, and ends a few seconds after the measure.
#include "ApplicationLauncher.hpp"
#include "DesktopConsole.hpp"
#include "DesktopOptions.hpp"
#include "JourneyStorage.hpp"
#include "ScreenshotWriter.hpp"
#include "TabTour.hpp"
#include "UserJourney.hpp"

#include "DeploymentSettings.hpp"
#include "extensions/FullCameraExtension.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/NativeExtensionContext.hpp"
#include "platform/camera/RecordedCamera.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/linux/V4l2CameraExtension.hpp"
#include "platform/files/PlatformError.hpp"
#include "platform/qt/QtRuntime.hpp"
#include "platform/qt/camera/QtCamera.hpp"
#include "platform/qt/dialogs/QtFileDialogs.hpp"
#include "platform/qt/display/QtWindowHost.hpp"
#include "platform/qt/services/QtDisplayOrientation.hpp"
#include "platform/qt/services/QtLifeCycle.hpp"
#include "platform/qt/services/QtNativeAlert.hpp"
#include "platform/qt/services/QtRateDialog.hpp"
#include "platform/qt/sound/QtAudioSink.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/DesktopUrlOpener.hpp"
#include "platform/services/TraceAnalytics.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "sensor/NativeMobileCameraSensor.hpp"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {
using namespace platform;

// The screenshots go on this long after the end of the measure, so that its last messages show.
constexpr uint32_t AFTER_THE_END_MS = 3000;
// A measure that has not ended by then (no camera, a refused camera) ends the screenshot run.
constexpr uint32_t SCREENSHOT_RUN_LIMIT_MS = 120000;
// Window pixels per reference pixel of the stage.
constexpr double WINDOW_SCALE = 1.5;

// The runtime's camera and the native camera extension; the extension is initialised by its user.
void installMachineCameras() {
    QtCamera::installAsDefault();
    NativeExtensionContext::installExtension("com.quarlix.native.FullCamera", V4l2CameraExtension::factory({}));
}

// The recording as the runtime's camera, without the native extension, so that the measure's camera
// sensor is the runtime's; else the machine's cameras. PlatformError when the recording cannot be read.
void installCameras(const DesktopOptions& options) {
    if (!options.csvPath) return installMachineCameras();
    auto recording = MeanColourRecording::load(*options.csvPath);
    auto camera = std::make_shared<RecordedCamera>(std::move(recording), 0,
                                                   "Recording " + options.csvPath->filename().string());
    Camera::setDefaultProvider([camera] { return camera; });
}

// The camera sensor of the console alone, chosen as the measure screen chooses it.
DesktopConsole::CameraSensorMaker consoleSensor(const DesktopOptions& options) {
    if (options.csvPath) return [] { return std::make_shared<MobileCameraSensor>(); };
    FullCameraExtension::initExtension();
    return []() -> std::shared_ptr<ICameraSensor> {
        if (FullCameraExtension::isSupported() && FullCameraExtension::isFlashSupported())
            return std::make_shared<NativeMobileCameraSensor>();
        return std::make_shared<MobileCameraSensor>();
    };
}

int runConsoleAlone(QtRuntime& runtime, const DesktopOptions& options) {
    Stage& stage = runtime.stage();
    auto root = DisplayRoot::of(stage);
    QtWindowHost host(stage, root, "Tembrel");
    QtAudioSink sound;
    // The record and play modes of the configuration ask for their files through these.
    QtFileDialogs fileDialogs;
    VeltrinConsoleSkin::registerIn(SkinLibrary::application());
    const auto popUpView = DesktopConsole::drawPopUpsOn(root);

    std::unique_ptr<DesktopConsole> desk;
    std::unique_ptr<ScreenshotWriter> screenshots;
    try {
        installCameras(options);
        desk = std::make_unique<DesktopConsole>(stage, root, consoleSensor(options));
        if (options.screenshotDir)
            screenshots = std::make_unique<ScreenshotWriter>(stage, root, *options.screenshotDir);
    } catch (const PlatformError& failure) {
        std::fprintf(stderr, "tembrel: %s\n", failure.what());
        return 1;
    }

    root->addEventListener(KeyboardEvent::KEY_UP, [&runtime](const Event& event) {
        if (static_cast<const KeyboardEvent&>(event).keyCode() == KeyboardEvent::BACK) runtime.quit(0);
    });

    if (screenshots) {
        desk->runUnattended(popUpView);
        desk->onEndOfMeasure = [&runtime, &screenshots] {
            runtime.schedule(AFTER_THE_END_MS, [&runtime, &screenshots] {
                screenshots->writeOne();
                std::printf("tembrel: wrote %d screenshots\n", screenshots->written());
                runtime.quit(0);
            });
        };
        runtime.schedule(SCREENSHOT_RUN_LIMIT_MS, [&runtime] {
            std::fprintf(stderr, "tembrel: the measure did not end within %u s\n", SCREENSHOT_RUN_LIMIT_MS / 1000);
            runtime.quit(1);
        });
        screenshots->start();
    }
    // Nothing can be measured then: the run ends at once, whether or not it writes pictures.
    desk->onFailure = [&runtime](const std::string& reason) {
        std::fprintf(stderr, "tembrel: the console could not be built: %s\n", reason.c_str());
        runtime.quit(1);
    };
    if (!QtWindowHost::isOffscreen()) host.show();
    desk->start();
    return runtime.exec();
}

// The window's own shape, upright and turned sideways, as the user resizes it.
void turnWindow(QtWindowHost& host, const Stage& stage, bool sideways) {
    const int shortSide = static_cast<int>(std::min(stage.stageWidth(), stage.stageHeight()) * WINDOW_SCALE);
    const int longSide = static_cast<int>(std::max(stage.stageWidth(), stage.stageHeight()) * WINDOW_SCALE);
    sideways ? host.resize(longSide, shortSide) : host.resize(shortSide, longSide);
}

int runWholeApplication(QtRuntime& runtime, const DesktopOptions& options) {
    Stage& stage = runtime.stage();
    auto root = DisplayRoot::of(stage);
    QtWindowHost host(stage, root, "Tembrel", WINDOW_SCALE);
    QtAudioSink sound;
    QtNativeAlert alert(&host.window());
    QtRateDialog rateDialog(&host.window());
    TraceAnalytics analytics;
    QtLifeCycle lifeCycle(&host.window());
    DesktopUrlOpener browser;
    QtFileDialogs fileDialogs;
    QtDisplayOrientation orientation(stage, host.window());

    // Made first and so gone last, after the launcher and its database.
    std::unique_ptr<JourneyStorage> journeyStorage;
    std::unique_ptr<ApplicationLauncher> launcher;
    std::unique_ptr<ScreenshotWriter> screenshots;
    try {
        journeyStorage = JourneyStorage::makeFor(options);
        installCameras(options);
        launcher = std::make_unique<ApplicationLauncher>(stage, DeploymentSettings::load());
        if (options.screenshotDir)
            screenshots = std::make_unique<ScreenshotWriter>(stage, root, *options.screenshotDir, &alert);
    } catch (const PlatformError& failure) {
        std::fprintf(stderr, "tembrel: %s\n", failure.what());
        return 1;
    }

    const ScreenWalk::Picture picture = [&runtime, &screenshots](const std::string& name) {
        try {
            screenshots->writeOne(name);
        } catch (const PlatformError& failure) {
            std::fprintf(stderr, "tembrel: %s\n", failure.what());
            runtime.quit(1);
        }
    };
    const ScreenWalk::Ending ending = [&runtime, &screenshots](const std::optional<std::string>& failure) {
        std::printf("tembrel: wrote %d screenshots\n", screenshots->written());
        if (failure) std::fprintf(stderr, "tembrel: the run stopped: %s\n", failure->c_str());
        runtime.quit(failure ? 1 : 0);
    };
    std::unique_ptr<UserJourney> journey;
    std::unique_ptr<TabTour> tour;
    if (screenshots && options.csvPath) {
        journey = std::make_unique<UserJourney>(
            *launcher, root, [&host, &stage](bool sideways) { turnWindow(host, stage, sideways); }, picture, ending);
        journey->start();
    } else if (screenshots) {
        tour = std::make_unique<TabTour>(*launcher, root, picture, ending);
        tour->start();
    }
    if (!QtWindowHost::isOffscreen()) host.show();
    launcher->start();
    const int exitCode = runtime.exec();
    journey.reset();
    tour.reset();
    launcher.reset();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    try {
        options = DesktopOptions::parse(argc, argv);
    } catch (const std::invalid_argument& refusal) {
        std::fprintf(stderr, "tembrel: %s\n%s", refusal.what(), DesktopOptions::usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", DesktopOptions::usage());
        return 0;
    }

    QtRuntime runtime(argc, argv);
    // The name the desktop shows on every window of the application, its alerts' among them.
    QGuiApplication::setApplicationDisplayName("Tembrel");
    return options.consoleAlone() ? runConsoleAlone(runtime, options) : runWholeApplication(runtime, options);
}
