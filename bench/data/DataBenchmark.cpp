// The user's data with 10 000 stored measures: loading the user with its measures, and saving one
// measure (with and without loading the user again). Budget: under 50 ms each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "database/Database.hpp"
#include "framework/toolbox/enum/HRTypeEnum.hpp"
#include "models/persitent/UserModel.hpp"
#include "platform/runtime/VirtualRuntime.hpp"
#include "platform/storage/StorageDirectory.hpp"
#include "services/SQLService.hpp"

namespace {

constexpr int storedMeasures = 10000;

// A storage directory of its own, with a database file holding the measures, for the whole run.
class StoredUser {
public:
    // The storage path is set before the database is created, and the tables are settled before
    // any row is sent to them. mkdtemp writes the real folder name over the X's in the pattern,
    // which is why the string must be modifiable and is copied to _folder only afterwards.
    StoredUser() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tembrel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        _folder = pattern;
        platform::StorageDirectory::setPath(_folder);
        Database database("v1.4.1");
        database.createDatabase();
        settle();
        platform::SqlBatch batch;
        // Rows are a minute apart and alternate between the two types, with values cycling from 50
        // to 149: row 101 is a TRAINING measure of 51. All belong to profile 1, the one the
        // benchmarks load.
        for (int i = 0; i < storedMeasures; ++i)
            batch.push_back({UserModel::INSERT_PULSEMEASURE_SQL,
                             {{"userProfileId", 1},
                              {"HRType", i % 2 == 0 ? HRTypeEnum::RESTING : HRTypeEnum::TRAINING},
                              {"HRValue", 50 + i % 100},
                              {"timestamp", platform::SqlValue::date(1.6e12 + i * 60000.0)}}});
        SQLService::getInstance().executeModify(std::move(batch), {}, {});
        settle();
    }
    // Pending work is finished before the singletons are reset, and the folder goes last. The
    // error code overload keeps a failed removal from throwing out of the destructor.
    ~StoredUser() {
        settle();
        UserModel::resetForTests();
        SQLService::resetForTests();
        platform::StorageDirectory::setPath(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Runs the loop and the statement runner until neither has work left.
    void settle() {
        auto& runner = SQLService::getInstance().runner();
        // Running the loop can send new requests to the runner, so one pass is not enough. If 5
        // requests were served before the loop ran and 6 after, another round follows; an
        // unchanged count ends it.
        for (;;) {
            runner.waitUntilIdle();
            const auto served = runner.requestsServed();
            _loop.runUntilIdle();
            runner.waitUntilIdle();
            if (runner.requestsServed() == served) return;
        }
    }

private:
    platform::VirtualRuntime _loop;
    std::filesystem::path _folder;
};

void LoadUserWithItsMeasures(benchmark::State& state) {
    StoredUser stored;
    auto& model = UserModel::getInstance();
    for (auto _ : state) {
        model.Load(1);
        stored.settle();
    }
    // Without this check, a load that brought back too few measures would pass for a fast one.
    if (model.userPulseMeasureList()->source().size() < storedMeasures) state.SkipWithError("measures missing");
}
BENCHMARK(LoadUserWithItsMeasures)->Unit(benchmark::kMillisecond);

void SaveOneMeasure(benchmark::State& state) {
    StoredUser stored;
    auto& model = UserModel::getInstance();
    model.Load(1);
    stored.settle();
    for (auto _ : state) {
        model.addPulseMeasure(HRTypeEnum::RESTING, 60);
        // Settling inside the timed loop makes the figure cover the finished save, not just the
        // request for it.
        stored.settle();
    }
}
BENCHMARK(SaveOneMeasure)->Unit(benchmark::kMillisecond);

void SaveOneMeasureThenLoadTheUserAgain(benchmark::State& state) {
    StoredUser stored;
    auto& model = UserModel::getInstance();
    model.Load(1);
    stored.settle();
    for (auto _ : state) {
        model.addPulseMeasure(HRTypeEnum::RESTING, 60);
        stored.settle();
        // The table gains a row per iteration, so later loads read slightly more than the first.
        model.Load(1);
        stored.settle();
    }
}
BENCHMARK(SaveOneMeasureThenLoadTheUserAgain)->Unit(benchmark::kMillisecond);

}  // namespace
