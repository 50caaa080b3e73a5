// The application's entry. Until the console stands, it shows a console screen run by a synthetic
// measure (ConsoleDemo); with --popup, the framework's own pop-up view draws a notice over it. In a
// window it runs until closed or Escape; without a display server it draws for a few seconds, writes
// frames as PNG files (--png <file>: <file> and <stem>-<n>.png) and ends. --beep plays the beat sound.
#include "ConsoleDemo.hpp"

#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpSymbols.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpView.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/QtRuntime.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/qt/display/QtWindowHost.hpp"
#include "platform/qt/sound/QtAudioSink.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

using namespace platform;

int main(int argc, char** argv) {
    std::string pngFile = "tembrel-frame.png";
    bool popUp = false, beep = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) pngFile = argv[++i];
        if (std::strcmp(argv[i], "--popup") == 0) popUp = true;
        if (std::strcmp(argv[i], "--beep") == 0) beep = true;
    }

    QtRuntime runtime(argc, argv);
    Stage& stage = runtime.stage();
    stage.setFrameRate(20);
    auto root = DisplayRoot::of(stage);
    QtWindowHost host(stage, root, "Tembrel");
    QtAudioSink sound;

    std::unique_ptr<ConsoleDemo> console;
    try {
        console = std::make_unique<ConsoleDemo>(*root, beep);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tembrel: the console screen cannot be built: %s\n", error.what());
        return 1;
    }

    MessagePopUpSymbols::registerIn(SkinLibrary::application());
    auto view = std::make_shared<MessagePopUpView>(root, SkinLibrary::application());
    MessagePopUp::setStage(view);
    const auto settings = XmlDocument::parse(MessagePopUpSymbols::defaultSettingsXml());
    view->setUp(XmlList({settings->root()}));
    if (popUp)
        MessagePopUp::display(std::make_shared<Message>(
            "demo", "The display tree draws the console and this pop-up. Press OK to close it.",
            static_cast<int>(MessagePopUpTypesEnum::NOTICE)));

    root->addEventListener(KeyboardEvent::KEY_UP, [&runtime](const Event& event) {
        if (static_cast<const KeyboardEvent&>(event).keyCode() == KeyboardEvent::BACK) runtime.quit(0);
    });
    std::printf("Tembrel v1.4.1\n");

    // The pop-up front end keeps its view, and so the display tree, in static state: it is let go
    // here, while the runtime that the tree's widgets run on still exists.
    const auto run = [&] {
        const int exitCode = runtime.exec();
        MessagePopUp::setStage(nullptr);
        return exitCode;
    };
    if (!QtWindowHost::isOffscreen()) {
        host.show();
        return run();
    }
    const std::filesystem::path file(pngFile);
    const auto writeFrame = [&](const std::filesystem::path& to) {
        QtRasterizer::writePng(*root, static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()), to);
        std::printf("offscreen: wrote %s\n", to.string().c_str());
    };
    int frame = 0;
    for (const uint32_t atMs : {1500u, 4500u, 8000u}) {
        const int n = ++frame;
        runtime.schedule(atMs, [&, n] {
            try {
                auto numbered = file;
                numbered.replace_filename(file.stem().string() + "-" + std::to_string(n) + file.extension().string());
                writeFrame(numbered);
                if (n == 3) {
                    writeFrame(file);
                    runtime.quit(0);
                }
            } catch (const PlatformError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                runtime.quit(1);
            }
        });
    }
    return run();
}
