// A whole measure as tembrel-measure runs it, on the virtual clock: 30 s asked for, ending smartly
// after 21 s of measure time (finger, calibration, run). Its wall time should stay well under
// 100 ms, hundreds of times faster than real time.
#include "MeasureSession.hpp"

#include "platform/trace/Trace.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void runMeasures(benchmark::State& state, const std::vector<std::string>& arguments) {
    platform::Trace::setSink([](const std::string&) {});
    const MeasureOptions options = MeasureOptions::parse(arguments);
    MeasureSession::run(options);  // the configuration set-up is done once per process
    for (auto _ : state) {
        const MeasureOutcome outcome = MeasureSession::run(options);
        benchmark::DoNotOptimize(outcome.KVRmean);
    }
    platform::Trace::setSink({});
}

void BM_WholeSyntheticMeasure(benchmark::State& state) { runMeasures(state, {"--synthetic"}); }
BENCHMARK(BM_WholeSyntheticMeasure)->Unit(benchmark::kMillisecond);

void BM_WholeSyntheticMeasureWithoutSmartEnd(benchmark::State& state) {
    runMeasures(state, {"--synthetic", "--smart", "off"});
}
BENCHMARK(BM_WholeSyntheticMeasureWithoutSmartEnd)->Unit(benchmark::kMillisecond);

void BM_WholeRecordedMeasure(benchmark::State& state) {
    const char* dataDir = std::getenv("TEMBREL_DATA_DIR");
    const auto path = std::filesystem::path(dataDir ? dataDir : "../shared/data") / "ppg" / "subject_05" / "PPG.csv";
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("no recording: set TEMBREL_DATA_DIR");
        return;
    }
    runMeasures(state, {"--csv", path.string()});
}
BENCHMARK(BM_WholeRecordedMeasure)->Unit(benchmark::kMillisecond);

}  // namespace
