// One hour of game time at 60 frames per second, headless, on a fresh
// player's progress, left alone and with the automatic player: the headless
// run itself, so each frame's progress is committed as the game commits it.
// The "realtime_ratio" counter is game time over wall time: how many times
// faster than real time the battle runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/headless_run.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "platform/preference_database.h"
#include "scenes/scene_catalog.h"

namespace {

std::filesystem::path FreshFolder(int run) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("catball-bench-" + std::to_string(::getpid()) + "-" + std::to_string(run));
    std::filesystem::remove_all(folder);
    return folder;
}

void RunBattleHours(benchmark::State& state, bool autoplay) {
    constexpr double kGameSeconds = 3600.0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = FreshFolder(run++);
        {
            auto stores = platform::PreferenceDatabase::open(folder);
            BattleRecord record;
            AutoplayTally tally;
            scenes::Services services{stores->secure(), stores->engine(), &record,
                                      autoplay ? autoplay::JoinEveryBattle(tally) : nullptr};
            engine::Runtime runtime(1);
            scenes::registerScenes(runtime, services);
            app::Options options;
            options.seconds = kGameSeconds;
            std::FILE* lines = std::fopen("/dev/null", "w");
            state.ResumeTiming();

            app::runHeadless(runtime, stores->secure(), record, autoplay ? &tally : nullptr, options, lines);

            state.PauseTiming();
            std::fclose(lines);
            benchmark::DoNotOptimize(record.EnemiesFelled);
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["realtime_ratio"] = benchmark::Counter(
        kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BattleHour(benchmark::State& state) { RunBattleHours(state, false); }
BENCHMARK(BM_BattleHour)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_AutoplayHour(benchmark::State& state) { RunBattleHours(state, true); }
BENCHMARK(BM_AutoplayHour)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
