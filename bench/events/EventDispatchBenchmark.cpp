// One dispatch to the listeners of a type, as the display frame, the timers and the pointer send them
// many times a second: member listeners, whose objects are checked alive before each call, and free
// ones; from one listener to as many as a busy screen holds.

#include "platform/events/EventDispatcher.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Counter : platform::ListenerOwner {
    int calls = 0;
    void onEvent(const platform::Event&) { ++calls; }
};

void BM_DispatchToMemberListeners(benchmark::State& state) {
    platform::EventDispatcher dispatcher;
    std::vector<std::unique_ptr<Counter>> counters;
    for (int64_t i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        dispatcher.addEventListener("enterFrame", counters.back().get(), &Counter::onEvent);
    }
    const platform::Event frame("enterFrame");
    for (auto _ : state) benchmark::DoNotOptimize(dispatcher.dispatchEvent(frame));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToMemberListeners)->Arg(1)->Arg(8)->Arg(64);

void BM_DispatchToFreeListeners(benchmark::State& state) {
    platform::EventDispatcher dispatcher;
    int calls = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        dispatcher.addEventListener("enterFrame", [&calls](const platform::Event&) { ++calls; });
    const platform::Event frame("enterFrame");
    for (auto _ : state) benchmark::DoNotOptimize(dispatcher.dispatchEvent(frame));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToFreeListeners)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
