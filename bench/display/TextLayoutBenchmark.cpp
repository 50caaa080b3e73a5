// Laying out a text field whose text holds one very long word (a packaged text gone wrong, a pasted
// address), with the real font engine, wrapped at the width of a phone screen. The budget is well under
// a second for a word of 1 MB; a screen's ordinary paragraph is laid out alongside for comparison.
#include "platform/display/TextField.hpp"
#include "platform/qt/display/QtRasterizer.hpp"
// After the system's own headers: Qt's "emit" macro would rename a function of theirs.
#include "QtForBenchmarks.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {
using namespace platform;

void layOut(benchmark::State& state, const std::string& text) {
    ensureQtForBenchmarks();
    QtRasterizer rasterizer;
    TextFormat format;
    format.size = 14;
    for (auto _ : state) {
        TextField field;
        field.setDefaultTextFormat(format);
        field.setWordWrap(true);
        field.setWidth(300);
        field.setText(text);
        benchmark::DoNotOptimize(field.numLines());
    }
}

void BM_LayOutLongWord(benchmark::State& state) {
    std::string word;
    // Latin letters and two-byte ones, so that characters are not all of one width and size.
    while (word.size() < static_cast<size_t>(state.range(0))) word += "Herzfrequenzmessung\xC3\xA4";
    layOut(state, "Text: " + word + " end");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LayOutLongWord)->Arg(16 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_LayOutParagraph(benchmark::State& state) {
    layOut(state, "Place the tip of your finger gently on the camera lens and the flash, cover them whole, and "
                  "keep still until the measure ends; the heart rate shows in beats per minute.");
}
BENCHMARK(BM_LayOutParagraph)->Unit(benchmark::kMicrosecond);
}  // namespace
