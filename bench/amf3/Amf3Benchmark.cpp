// The codec on the sizes the engine gives it: a 5-second window of 100 signal points, deep-copied
// once per analysed sample, and the record of a 60-second measure with one stored window a second.

#include "platform/amf3/Amf3.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

struct Point {
    double amplitude = 0;
    std::uint32_t captureTime = 0;
};
struct Window {
    std::vector<Point> points;
    double quality = 0;
};
struct Record {
    std::vector<Point> signal;
    std::vector<Window> windows;
};

// The lambda fills the registry on the first call and later calls return the same object, so
// encoding and decoding always agree on the type names and fields.
const platform::Amf3Registry& types() {
    static platform::Amf3Registry registry = [] {
        platform::Amf3Registry made;
        made.define<Point>("bench.Point")
            .field("amplitude", &Point::amplitude)
            .field("captureTime", &Point::captureTime);
        made.define<Window>("bench.Window").field("points", &Window::points).field("quality", &Window::quality);
        made.define<Record>("bench.Record").field("signal", &Record::signal).field("windows", &Record::windows);
        return made;
    }();
    return registry;
}

// Amplitudes climb by 0.37 from 100 and capture times by 50 from 0, so of 100 points the last is
// 136.63 at 4950.
std::vector<Point> points(std::size_t count) {
    std::vector<Point> made;
    for (std::size_t index = 0; index < count; ++index)
        made.push_back({100 + 0.37 * static_cast<double>(index), static_cast<std::uint32_t>(index * 50)});
    return made;
}

void deepCopyOfAWindow(benchmark::State& state) {
    const std::vector<Point> window = points(100);
    for (auto _ : state) {
        // The copy is a full round trip through bytes, so each iteration times encoding and
        // decoding together.
        auto copy = platform::Amf3::decode<std::vector<Point>>(platform::Amf3::encode(window, types()), types());
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(deepCopyOfAWindow);

Record measureRecord() {
    Record record;
    // 1200 points spaced 50 apart span the 60 seconds. With 60 windows of 100 points each, the
    // record holds 7200 points in all.
    record.signal = points(1200);
    for (int second = 0; second < 60; ++second) record.windows.push_back({points(100), 0.8});
    return record;
}

void encodeAMeasureRecord(benchmark::State& state) {
    const Record record = measureRecord();
    for (auto _ : state) benchmark::DoNotOptimize(platform::Amf3::encode(record, types()));
}
BENCHMARK(encodeAMeasureRecord)->Unit(benchmark::kMillisecond);

void decodeAMeasureRecord(benchmark::State& state) {
    // Encoded once ahead of the loop, so that only decoding is timed.
    const std::string bytes = platform::Amf3::encode(measureRecord(), types());
    for (auto _ : state) benchmark::DoNotOptimize(platform::Amf3::decode<Record>(bytes, types()));
    // Counts the encoded bytes read, not the size of the decoded record, so the reported rate is
    // that of the input.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(decodeAMeasureRecord)->Unit(benchmark::kMillisecond);

}  // namespace
