// The frame means beside a plain read of the same pixels: a plain read is what memory bandwidth
// allows, so the ratio of the two says how much the channel arithmetic costs. It should stay under 2.
#include "framework/toolbox/imageprocessing/BitmapImage.hpp"
#include "platform/camera/MeanColour.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

platform::ArgbBitmap fingerFrame(int64_t width, int64_t height) {
    platform::ArgbBitmap frame(static_cast<int32_t>(width), static_cast<int32_t>(height));
    platform::MeanColour{201.37, 42.5, 30.02}.paint(frame);
    return frame;
}

void setFrameCounters(benchmark::State& state, const platform::ArgbBitmap& frame) {
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(frame.pixelCount()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.pixelCount() * sizeof(uint32_t)));
}

void BM_BitmapImage(benchmark::State& state) {
    const auto frame = fingerFrame(state.range(0), state.range(1));
    for (auto _ : state) {
        const BitmapImage image(frame);
        benchmark::DoNotOptimize(image.averagePixelIntensity());
    }
    setFrameCounters(state, frame);
}

void BM_PlainRead(benchmark::State& state) {
    const auto frame = fingerFrame(state.range(0), state.range(1));
    for (auto _ : state) {
        uint64_t sum = 0;
        const uint32_t* pixels = frame.data();
        for (size_t i = 0; i < frame.pixelCount(); ++i) sum += pixels[i];
        benchmark::DoNotOptimize(sum);
    }
    setFrameCounters(state, frame);
}

// What a synthetic or recorded camera spends drawing one frame of exact means.
void BM_MeanColourPaint(benchmark::State& state) {
    platform::ArgbBitmap frame(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        platform::MeanColour{201.37, 42.5, 30.02}.paint(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    setFrameCounters(state, frame);
}

#define FRAME_SIZES Args({230, 170})->Args({640, 480})->Args({1280, 720})->Args({1920, 1080})
BENCHMARK(BM_BitmapImage)->FRAME_SIZES;
BENCHMARK(BM_PlainRead)->FRAME_SIZES;
BENCHMARK(BM_MeanColourPaint)->Args({230, 170});

}  // namespace
