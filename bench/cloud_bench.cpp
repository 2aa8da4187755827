// Ten minutes of headless battle with the automatic player and the local game
// services, on a free cloud and on one another program holds for the whole
// run. Each frame is timed on its own: "worst_frame_share" is the slowest
// frame's share of a 1/60 s frame, and "realtime_ratio" game time over wall
// time. A held cloud must move neither.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/progress_saver.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "online/OnlineSession.h"
#include "platform/cloud_folder.h"
#include "platform/local_game_services.h"
#include "platform/preference_database.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "support/cloud_lock.h"

namespace {

constexpr double kGameSeconds = 600.0;
constexpr int kFramesPerSecond = 60;

// Gives back a path where nothing exists: a folder left by an earlier process with the same id is
// cleared, and creating the new one is left to the caller.
std::filesystem::path FreshFolder(const char* name, int run) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("catball-bench-" + std::to_string(::getpid()) + "-" + name + std::to_string(run));
    std::filesystem::remove_all(folder);
    return folder;
}

void RunTenMinutes(benchmark::State& state, bool held) {
    using Clock = std::chrono::steady_clock;
    // Kept outside the loop, so it is the slowest frame of all the iterations together, not an
    // average.
    Clock::duration worst{};
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = FreshFolder(held ? "held" : "free", run++);
        {
            // Declared first in the block and so destroyed last: a held cloud stays held until the
            // services and the runtime are gone.
            std::optional<CloudLock> lock;
            if (held) lock.emplace(platform::cloudDatabasePath(folder / "cloud"));
            auto stores = platform::PreferenceDatabase::open(folder / "data");
            engine::Runtime runtime(1);
            // The callback keeps a reference to the runtime, so the runtime has to be declared
            // before the services and outlive them.
            platform::LocalGameServices cloud(
                folder / "cloud",
                [&runtime](std::function<void()> call) { runtime.postToNextFrame(std::move(call)); }, {});
            OnlineSession online{&cloud};
            BattleRecord record;
            AutoplayTally tally;
            scenes::Services services{stores->secure(), stores->engine(), &record,
                                      autoplay::JoinEveryBattle(tally)};
            services.online = &online;
            scenes::registerScenes(runtime, services);
            app::ProgressSaver saver(stores->secure(), [](const std::string&) {});
            state.ResumeTiming();

            runtime.loadScene(scenes::kStartScene);
            scenes::PressPlay(runtime.scene());
            // Saves what starting the game wrote before the frame loop, so that the first timed
            // frame does not carry it. Loading and this save still count in the wall time.
            saver.saveFrame();
            const engine::Ticks frame = engine::kTicksPerSecond / kFramesPerSecond;
            for (engine::Ticks played = 0; played < engine::secondsToTicks(kGameSeconds); played += frame) {
                const auto started = Clock::now();
                runtime.step(frame);
                saver.saveFrame();
                // The step and its save are timed together, so a wait in either one shows.
                worst = std::max(worst, Clock::now() - started);
            }

            // Closing the stores and removing the folder stay off the clock, which must be running
            // again before the next round pauses it.
            state.PauseTiming();
            benchmark::DoNotOptimize(record.EnemiesFelled);
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    // A slowest frame of 5 ms gives 0.005 * 60 = 0.3; above 1 the frame missed its time.
    state.counters["worst_frame_share"] =
        std::chrono::duration<double>(worst).count() * static_cast<double>(kFramesPerSecond);
    // Three iterations make 1800 game seconds; run in 2 s of measured time, they give 900.
    state.counters["realtime_ratio"] = benchmark::Counter(
        kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TenMinutesFreeCloud(benchmark::State& state) { RunTenMinutes(state, false); }
// Real time matters here: a thread waiting on a lock uses little CPU time, so a rate over CPU time
// would hide the wait.
BENCHMARK(BM_TenMinutesFreeCloud)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TenMinutesHeldCloud(benchmark::State& state) { RunTenMinutes(state, true); }
BENCHMARK(BM_TenMinutesHeldCloud)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
