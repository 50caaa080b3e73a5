// The application's entry. Until the console stands, it shows what the display layer can draw: a
// few shapes, text and the framework's own pop-up view. In a window it runs until closed; without a
// display server it draws a few frames, writes the last one as a PNG file and ends.
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "framework/gui/messagepopup/MessagePopUpTypesEnum.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpSymbols.hpp"
#include "framework/gui/messagepopup/view/MessagePopUpView.hpp"
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/package/Package.hpp"
#include "platform/qt/QtRuntime.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
#include "platform/qt/display/QtWindowHost.hpp"
#include "platform/qt/sound/QtAudioSink.hpp"
#include "platform/runtime/Stage.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/skin/SkinLibrary.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
using namespace platform;

// Gives the timer that makes the heart beat.
std::unique_ptr<Timer> drawDemo(DisplayRoot& root) {
    auto background = root.addChild(std::make_shared<Shape>());
    background->graphics().beginGradientFill(GradientType::Linear, {0x262B33, 0x0E1014}, {1, 1}, {0, 255},
                                             Matrix::gradientBox(320, 480, 3.14159265358979 / 2));
    background->graphics().drawRect(0, 0, 320, 480);

    auto title = root.addChild(std::make_shared<TextField>());
    TextFormat format;
    format.size = 22;
    format.bold = true;
    format.color = 0x33B5E5;
    title->setDefaultTextFormat(format);
    title->setAutoSize(TextField::AutoSize::Left);
    title->setText("Tembrel v1.4.1");
    title->moveTo(16, 16);

    auto pulse = root.addChild(std::make_shared<Shape>());
    auto& g = pulse->graphics();
    g.lineStyle(2, 0x33B5E5, 0.9);
    g.moveTo(16, 80);
    const double shape[] = {0, 0, -6, 24, -30, 10, 0, 0, 0, 0};
    for (int beat = 0; beat < 3; ++beat)
        for (int i = 0; i < 10; ++i) g.lineTo(16 + beat * 96 + (i + 1) * 9.6, 80 + shape[i]);

    auto heart = root.addChild(std::make_shared<Shape>());
    heart->graphics().beginFill(0xFF4444);
    heart->graphics().moveTo(0, 12);
    heart->graphics().curveTo(-22, -4, -10, -14);
    heart->graphics().curveTo(0, -18, 0, -6);
    heart->graphics().curveTo(0, -18, 10, -14);
    heart->graphics().curveTo(22, -4, 0, 12);
    heart->moveTo(260, 120);
    // The heart beats once a second: it grows and shrinks back, on the runtime's clock.
    auto beats = std::make_unique<Timer>(1000);
    beats->addEventListener(Timer::TIMER, [heart](const Event&) {
        Tween::to(heart, {{"scaleX", 1.2}, {"scaleY", 1.2}}, 150,
                  {0, &Easings::quadOut, [heart] { Tween::to(heart, {{"scaleX", 1}, {"scaleY", 1}}, 350); }});
    });
    beats->start();
    return beats;
}
}  // namespace

int main(int argc, char** argv) {
    std::string pngFile = "tembrel-frame.png";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--png") == 0) pngFile = argv[i + 1];

    QtRuntime runtime(argc, argv);
    Stage& stage = runtime.stage();
    stage.setFrameRate(20);
    auto root = DisplayRoot::of(stage);
    QtWindowHost host(stage, root, "Tembrel");
    QtAudioSink sound;

    MessagePopUpSymbols::registerIn(SkinLibrary::application());
    auto view = std::make_shared<MessagePopUpView>(root, SkinLibrary::application());
    MessagePopUp::setStage(view);
    const auto heartBeats = drawDemo(*root);
    const auto settings = XmlDocument::parse(MessagePopUpSymbols::defaultSettingsXml());
    view->setUp(XmlList({settings->root()}));
    MessagePopUp::display(std::make_shared<Message>(
        "demo", "The display tree draws shapes, text and this pop-up. Press OK to close it.",
        static_cast<int>(MessagePopUpTypesEnum::NOTICE)));

    root->addEventListener(KeyboardEvent::KEY_UP, [&runtime](const Event& event) {
        if (static_cast<const KeyboardEvent&>(event).keyCode() == KeyboardEvent::BACK) runtime.quit(0);
    });
    std::printf("Tembrel v1.4.1\n%s", MessagePopUp::toString().c_str());

    if (QtWindowHost::isOffscreen()) {
        runtime.schedule(600, [&] {
            try {
                QtRasterizer::writePng(*root, static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()),
                                       pngFile);
                std::printf("offscreen: wrote %s\n", pngFile.c_str());
                runtime.quit(0);
            } catch (const PlatformError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                runtime.quit(1);
            }
        });
    } else {
        host.show();
    }
    return runtime.exec();
}
