// One display frame, painted as the window host paints it, of a busy screen: 200 shapes and 20 text fields at the
// reference size of 320 x 480, drawn into an image. The budget is 4 ms median (a phone redraws 20 to 24 times a
// second).
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/qt/display/QtCanvas.hpp"
#include "platform/qt/display/QtPaintThread.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
// After the system's own headers: Qt's "emit" macro would rename a function of theirs.
#include "QtForBenchmarks.hpp"

#include <QImage>
#include <benchmark/benchmark.h>

#include <string>

namespace {
using namespace platform;

std::shared_ptr<Sprite> busyScreen() {
    auto root = std::make_shared<Sprite>();
    for (int i = 0; i < 200; ++i) {
        auto shape = root->addChild(std::make_shared<Shape>());
        auto& g = shape->graphics();
        switch (i % 4) {
        case 0:
            g.beginFill(0x33B5E5, 0.8);
            g.drawRoundRect(0, 0, 40, 24, 10);
            break;
        case 1:
            g.beginGradientFill(GradientType::Linear, {0x202020, 0x606060}, {1, 1}, {0, 255},
                                Matrix::gradientBox(30, 30, 1.57));
            g.drawRect(0, 0, 30, 30);
            break;
        case 2:
            g.lineStyle(1.5, 0xFFFFFF, 0.8);
            g.moveTo(0, 10);
            for (int k = 1; k <= 20; ++k) g.lineTo(k * 3, 10 + (k % 3) * 4);
            break;
        default:
            g.beginFill(0xFF0000);
            g.drawCircle(8, 8, 8);
            break;
        }
        shape->moveTo((i * 37) % 300, (i * 53) % 460);
    }
    for (int i = 0; i < 20; ++i) {
        auto field = root->addChild(std::make_shared<TextField>());
        TextFormat format;
        format.size = 12 + i % 4 * 4;
        format.color = 0xFFFFFF;
        field->setDefaultTextFormat(format);
        field->setAutoSize(TextField::AutoSize::Left);
        field->setText("Heart rate " + std::to_string(60 + i) + " bpm");
        field->moveTo(10, i * 23);
    }
    return root;
}

void BM_RenderFrame(benchmark::State& state) {
    ensureQtForBenchmarks();
    QtRasterizer rasterizer;
    const auto screen = busyScreen();
    QImage image(320, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::black);
        QtPaintThread::run([&] {
            QtCanvas canvas(image);
            screen->render(canvas);
        });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
