// The application's entry. By default it starts the whole application in a window: the splash, then
// the five tabs, on the machine's camera (the native camera extension where it reports a camera and
// a torch, else the runtime's camera). With --console, or --csv and a recording of mean colours as
// the camera, it shows the measurement console alone, centred as the measure screen centres it.
// With --screenshots it writes a PNG of the screen every second and ends by itself, which needs no
// display server: the console starts the measure and ends a few seconds after it; the whole
// application shows each tab in turn.
#include "ApplicationLauncher.hpp"
#include "DesktopConsole.hpp"
#include "DesktopOptions.hpp"
#include "ScreenshotWriter.hpp"
#include "TabTour.hpp"

#include "DeploymentSettings.hpp"
#include "extensions/FullCameraExtension.hpp"
#include "framework/appconfig/AppConfig.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpSymbols.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpView.hpp"
#include "healthsensors/veltrin/gui/mobiles/console/skin/VeltrinConsoleSkin.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/NativeExtensionContext.hpp"
#include "platform/camera/RecordedCamera.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/linux/V4l2CameraExtension.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/QtRuntime.hpp"
#include "platform/qt/camera/QtCamera.hpp"
#include "platform/qt/display/QtWindowHost.hpp"
#include "platform/qt/services/QtLifeCycle.hpp"
#include "platform/qt/services/QtNativeAlert.hpp"
#include "platform/qt/services/QtRateDialog.hpp"
#include "platform/qt/services/QtUrlOpener.hpp"
#include "platform/qt/sound/QtAudioSink.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/services/TraceAnalytics.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "sensor/NativeMobileCameraSensor.hpp"

#include <cstdio>
#include <stdexcept>

namespace {
using namespace platform;

// The screenshots go on this long after the end of the measure, so that its last messages show.
constexpr uint32_t AFTER_THE_END_MS = 3000;
// A measure that has not ended by then (no camera, a refused camera) ends the screenshot run.
constexpr uint32_t SCREENSHOT_RUN_LIMIT_MS = 120000;

// The runtime's camera and the native camera extension; the extension is initialised by its user.
void installMachineCameras() {
    QtCamera::installAsDefault();
    NativeExtensionContext::installExtension("com.quarlix.native.FullCamera", V4l2CameraExtension::factory({}));
}

DesktopConsole::CameraSensorMaker installCamera(const DesktopOptions& options) {
    if (options.csvPath) {
        auto recording = MeanColourRecording::load(*options.csvPath);
        auto camera = std::make_shared<RecordedCamera>(std::move(recording), 0,
                                                       "Recording " + options.csvPath->filename().string());
        Camera::setDefaultProvider([camera] { return camera; });
        return [] { return std::make_shared<MobileCameraSensor>(); };
    }
    installMachineCameras();
    FullCameraExtension::initExtension();
    return []() -> std::shared_ptr<ICameraSensor> {
        if (FullCameraExtension::isSupported() && FullCameraExtension::isFlashSupported())
            return std::make_shared<NativeMobileCameraSensor>();
        return std::make_shared<MobileCameraSensor>();
    };
}

void installPopUpView(const std::shared_ptr<DisplayRoot>& root) {
    MessagePopUpSymbols::registerIn(SkinLibrary::application());
    AppConfig::setPopUpViewMaker([root](Stage&) {
        auto view = std::make_shared<MessagePopUpView>(root, SkinLibrary::application());
        const auto settings = XmlDocument::parse(MessagePopUpSymbols::defaultSettingsXml());
        view->setUp(XmlList({settings->root()}));
        return view;
    });
}

int runConsoleAlone(QtRuntime& runtime, const DesktopOptions& options) {
    Stage& stage = runtime.stage();
    auto root = DisplayRoot::of(stage);
    QtWindowHost host(stage, root, "Tembrel");
    QtAudioSink sound;
    VeltrinConsoleSkin::registerIn(SkinLibrary::application());
    installPopUpView(root);

    std::unique_ptr<DesktopConsole> desk;
    std::unique_ptr<ScreenshotWriter> screenshots;
    try {
        desk = std::make_unique<DesktopConsole>(stage, root, installCamera(options));
        if (options.screenshotDir) screenshots = std::make_unique<ScreenshotWriter>(stage, root, *options.screenshotDir);
    } catch (const PlatformError& failure) {
        std::fprintf(stderr, "tembrel: %s\n", failure.what());
        return 1;
    }

    root->addEventListener(KeyboardEvent::KEY_UP, [&runtime](const Event& event) {
        if (static_cast<const KeyboardEvent&>(event).keyCode() == KeyboardEvent::BACK) runtime.quit(0);
    });

    if (screenshots) {
        // Nobody is there to press the start button: press it as soon as it is offered, once.
        auto started = std::make_shared<bool>(false);
        stage.addEventListener(Stage::ENTER_FRAME, [&desk, started](const Event&) {
            if (!*started) *started = desk->pressStartButton();
        });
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
    if (!QtWindowHost::isOffscreen()) host.show();
    desk->start();
    return runtime.exec();
}

int runWholeApplication(QtRuntime& runtime, const DesktopOptions& options) {
    Stage& stage = runtime.stage();
    auto root = DisplayRoot::of(stage);
    QtWindowHost host(stage, root, "Tembrel");
    QtAudioSink sound;
    QtNativeAlert alert;
    QtRateDialog rateDialog;
    TraceAnalytics analytics;
    QtLifeCycle lifeCycle;
    QtUrlOpener browser;
    installMachineCameras();

    ApplicationLauncher launcher(stage, DeploymentSettings::load());
    std::unique_ptr<ScreenshotWriter> screenshots;
    std::unique_ptr<TabTour> tour;
    if (options.screenshotDir) {
        try {
            screenshots = std::make_unique<ScreenshotWriter>(stage, root, *options.screenshotDir);
        } catch (const PlatformError& failure) {
            std::fprintf(stderr, "tembrel: %s\n", failure.what());
            return 1;
        }
        tour = std::make_unique<TabTour>(launcher, [&runtime, &screenshots](bool tabsShown) {
            screenshots->writeOne();
            std::printf("tembrel: wrote %d screenshots\n", screenshots->written());
            if (!tabsShown) std::fprintf(stderr, "tembrel: the application did not start within %u s\n",
                                         TabTour::START_LIMIT_MS / 1000);
            runtime.quit(tabsShown ? 0 : 1);
        });
        screenshots->start();
        tour->start();
    }
    if (!QtWindowHost::isOffscreen()) host.show();
    launcher.start();
    return runtime.exec();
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
    return options.consoleAlone() ? runConsoleAlone(runtime, options) : runWholeApplication(runtime, options);
}
