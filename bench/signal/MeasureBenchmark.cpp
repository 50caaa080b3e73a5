// A whole 30 s measure of the engine on the virtual clock, through the runtime camera sensor over
// the synthetic camera: finger detection, calibration, run and result. It should take well under
// 100 ms of wall time.
#include "healthsensors/veltrin/engine/Veltrin.hpp"
#include "healthsensors/veltrin/engine/VeltrinStatesEnum.hpp"
#include "healthsensors/veltrin/engine/measuredata/VeltrinMeasurementConditions.hpp"
#include "healthsensors/veltrin/sensors/MobileCameraSensor.hpp"
#include "platform/camera/SyntheticCamera.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/trace/Trace.hpp"

#include <benchmark/benchmark.h>

namespace {

void wholeMeasure(benchmark::State& state) {
    platform::Trace::setSink([](const std::string&) {});
    for (auto _ : state) {
        platform::VirtualRuntime runtime;
        runtime.stage().start();
        platform::SyntheticCamera::Settings settings;
        settings.noise = 0.3;
        auto camera = std::make_shared<platform::SyntheticCamera>(settings);
        platform::Camera::setDefaultProvider([camera] { return camera; });
        Veltrin engine(std::make_shared<MobileCameraSensor>(), runtime.stage(), 1,
                       std::make_shared<VeltrinMeasurementConditions>(), VeltrinContext{});
        engine.setSmartMeasureMode(false);
        engine.connectCamera();
        engine.authorizeCamera();
        engine.startMeasure(30, 10);
        while (engine.state() != VeltrinStatesEnum::END_MEASURE_STATE &&
               engine.state() != VeltrinStatesEnum::FAILURE_STATE)
            runtime.advance(100);
        benchmark::DoNotOptimize(engine.pulseMeasureResult().KVRmean());
        platform::Camera::setDefaultProvider({});
    }
    platform::Trace::setSink({});
}
BENCHMARK(wholeMeasure)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
