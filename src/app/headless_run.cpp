#include "app/headless_run.h"

#include <chrono>
#include <cinttypes>

#include "app/progress_saver.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "game_data/ProgressKeys.h"
#include "online/GooglePlayAPI.h"
#include "platform/secure_preferences.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"

namespace app {

namespace {

// One minute of game time, whatever the frame rate.
constexpr engine::Ticks kReportPeriod = 60 * engine::kTicksPerSecond;

void PrintLine(std::FILE* out, const char* label, engine::Ticks elapsed,
               platform::SecurePreferences& progress, const BattleRecord& record,
               const AutoplayTally* autoplay) {
    // Whole seconds, shown as minutes and seconds: 125 s prints as 2:05.
    const std::int64_t seconds = elapsed / engine::kTicksPerSecond;
    std::fprintf(out,
                 "%s %3" PRId64 ":%02" PRId64 "  stage %d  gold %" PRId64 "  gems %d  felled %" PRId64
                 "  bosses lost %" PRId64 "  hero falls %" PRId64,
                 label, seconds / 60, seconds % 60, progress.getInt(ProgressKeys::StageLevel, 0),
                 progress.getLong(ProgressKeys::Gold, 0), progress.getInt(ProgressKeys::Gem, 0),
                 record.EnemiesFelled, record.BossesLost, record.HeroFalls);
    // Without the automatic player the line simply ends earlier.
    if (autoplay != nullptr) {
        std::fprintf(out,
                     "  merges %" PRId64 "  upgrades %" PRId64 "  draws %" PRId64 "  potions %" PRId64
                     "  cats %" PRId64 "  bubbles %" PRId64,
                     autoplay->Merges, autoplay->UpgradesBought, autoplay->Draws, autoplay->PotionsUsed,
                     autoplay->CatsBought, autoplay->BubblesCollected);
    }
    std::fputc('\n', out);
}

}  // namespace

int runHeadless(engine::Runtime& runtime, platform::SecurePreferences& progress, const BattleRecord& record,
                const AutoplayTally* autoplay, const Options& options, std::FILE* out) {
    if (!runtime.hasScene(scenes::kStartScene) || !runtime.hasScene(scenes::kBattleScene)) {
        std::fprintf(stderr, "catball: the start or the battle scene is missing from this build\n");
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    // As a player does: the game opens on the start scene, and play loads the battle behind the loading
    // screen.
    ProgressSaver saver(progress,
                        [](const std::string& line) { std::fprintf(stderr, "catball: %s\n", line.c_str()); });
    runtime.loadScene(scenes::kStartScene);
    scenes::PressPlay(runtime.scene());
    if (!saver.saveFrame()) return 1;
    const engine::Ticks frame = engine::kTicksPerSecond / options.framesPerSecond;
    const engine::Ticks total = engine::secondsToTicks(options.seconds);
    engine::Ticks elapsed = 0;
    engine::Ticks nextReport = kReportPeriod;
    // "Yes" in the exit window ends the game here as it would close the window.
    while (elapsed + frame <= total && !runtime.device().quitRequested()) {
        runtime.step(frame);
        if (!saver.saveFrame()) return 1;
        elapsed += frame;
        if (elapsed >= nextReport) {
            PrintLine(out, "minute", elapsed, progress, record, autoplay);
            nextReport += kReportPeriod;
        }
    }
    PrintLine(out, "end   ", elapsed, progress, record, autoplay);
    std::fflush(out);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Wall time differs from run to run, so it stays out of the repeatable lines.
    std::fprintf(stderr, "catball: %.1f s of game time in %.3f s (%.0f times real time)\n",
                 engine::ticksToSeconds(elapsed), wall,
                 wall > 0 ? engine::ticksToSeconds(elapsed) / wall : 0.0);
    // After the figure above: a held cloud may keep this waiting a little, the battle not.
    SaveToCloudBeforeExit();
    // What a long run must not pile up.
    auto& scene = runtime.scene();
    std::fprintf(stderr, "catball: live objects %zu, routines %zu, delayed calls %zu\n", scene.objectCount(),
                 scene.scheduler().routineCount(), scene.scheduler().timerCount());
    return 0;
}

}  // namespace app
