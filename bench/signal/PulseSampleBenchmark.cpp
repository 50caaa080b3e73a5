// One per-second analysis of the engine: a 5 s window of 102 values at 20 values a second, from the
// set through the spectrum to the pulse sample's figures. Budget: 20 us median on one core.
#include "healthsensors/veltrin/engine/signals/VeltrinSignalSample.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

std::vector<SignalData> window() {
    std::mt19937 generator(3);
    std::normal_distribution<double> noise(0, 0.3);
    std::vector<SignalData> values;
    for (uint32_t i = 0; i < 102; ++i) {
        const double t = i * 0.05;
        values.push_back({150 + 2 * std::sin(2 * std::numbers::pi * 1.2 * t) + noise(generator), i * 50});
    }
    return values;
}

void perSecondAnalysis(benchmark::State& state) {
    const auto values = window();
    for (auto _ : state) {
        const VeltrinSignalSample sample(values, 1000, 3, 30.0 / 60, 220.0 / 60, nullptr, 20);
        benchmark::DoNotOptimize(sample.PSQ());
        benchmark::DoNotOptimize(sample.PSM());
        benchmark::DoNotOptimize(sample.FCR());
        benchmark::DoNotOptimize(sample.calibrationErrors());
        benchmark::DoNotOptimize(sample.PCR());
        benchmark::DoNotOptimize(sample.KVR());
        benchmark::DoNotOptimize(sample.isValidSample());
    }
}
BENCHMARK(perSecondAnalysis)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
