// The window's costs, drawn offscreen at 540 x 960 by the software renderer
// (the slowest renderer the window may get) with the game's pictures, each as a ratio against its budget:
//  - "share_of_60hz_frame": one battle frame, simulated and drawn, over 1/60 s (budget 0.25);
//    "drawing_share" is the drawing alone, against the same 1/60 s;
//  - "share_of_a_second": from nothing to the first drawn frame of the start scene (budget 1);
//  - "peak_rss_mb": the process's peak memory after ten minutes of the battle drawn with the
//    automatic player (budget 150).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/resource_folder.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "bench_folder.h"
#include "engine/runtime.h"
#include "engine/ui/draw_list.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/picture_textures.h"
#include "frontend/screen.h"
#include "frontend/sdl_context.h"
#include "frontend/svg_picture_textures.h"
#include "frontend/window_session.h"
#include "platform/preference_database.h"
#include "scenes/SceneNames.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game as the window plays it, drawn offscreen.
struct DrawnGame {
    explicit DrawnGame(const char* what, bool autoplay = false, bool inWindow = false)
        : folder(std::string("window-") + what),
          stores(platform::PreferenceDatabase::open(folder.path())),
          services{stores->secure(), stores->engine(), &record},
          runtime(1),
          screen(inWindow ? frontend::Screen::window("Catball bench", 540, 960)
                          : frontend::Screen::offscreen(540, 960)) {
        if (autoplay) {
            services.joinBattle = autoplay::JoinEveryBattle(tally);
        }
        scenes::registerScenes(runtime, services);
        // With all the art, rasterised as the window does it: on first use, then kept.
        session = std::make_unique<frontend::WindowSession>(
            runtime, *screen,
            std::make_unique<frontend::SvgPictureTextures>(
                screen->renderer(), assets::AssetCatalog(app::findResourceFolder(nullptr)),
                std::make_unique<frontend::FilePictureTextures>(screen->renderer(),
                                                                app::findResourceFolder(nullptr))));
        runtime.loadScene(scenes::kStartScene);
    }
    void playIntoBattle(double seconds) {
        scenes::PressPlay(runtime.scene());
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            session->frame(kFrame);
        }
    }

    // Before the stores, so that it is removed after they have closed.
    BenchFolder folder;
    std::unique_ptr<platform::PreferenceDatabase> stores;
    BattleRecord record;
    AutoplayTally tally;
    scenes::Services services;
    engine::Runtime runtime;
    std::unique_ptr<frontend::Screen> screen;
    std::unique_ptr<frontend::WindowSession> session;
};

void BM_DrawnBattleFrame(benchmark::State& state) {
    frontend::SdlContext sdl(0);
    DrawnGame game("frame", true);
    game.playIntoBattle(20.0);
    double drawing = 0.0;
    for (auto _ : state) {
        game.session->frame(kFrame);
        state.PauseTiming();
        // The drawing alone, once more over the same state, for the share the window adds to the battle.
        const auto started = std::chrono::steady_clock::now();
        game.session->painter().draw(game.runtime.scene());
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.ResumeTiming();
    }
    state.counters["share_of_60hz_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["drawing_share"] = drawing / static_cast<double>(state.iterations()) / kFrame;
}
BENCHMARK(BM_DrawnBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One battle frame, simulated, drawn and presented, in wall time and in the CPU time of the whole process
// (the window system's threads included), each over 1/60 s: offscreen (argument 0), and in a real window
// with the renderer the window chooses (argument 1; needs a display, as under xvfb-run).
void BM_BattleFrameWallAndCpu(benchmark::State& state) {
    const bool inWindow = state.range(0) == 1;
    frontend::SdlContext sdl(inWindow ? SDL_INIT_VIDEO : 0);
    if (inWindow && !frontend::SdlContext::hasDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    DrawnGame game(inWindow ? "frame-window" : "frame-offscreen", true, inWindow);
    game.playIntoBattle(20.0);
    const auto startedWall = std::chrono::steady_clock::now();
    const double startedCpu = ProcessCpuSeconds();
    for (auto _ : state) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        game.session->frame(kFrame);
    }
    const double frames = static_cast<double>(state.iterations());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedWall).count();
    state.counters["wall_share_of_60hz_frame"] = wall / frames / kFrame;
    state.counters["cpu_share_of_60hz_frame"] = (ProcessCpuSeconds() - startedCpu) / frames / kFrame;
}
BENCHMARK(BM_BattleFrameWallAndCpu)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        frontend::SdlContext sdl(0);
        DrawnGame game("start");
        game.session->frame(kFrame);
    }
    state.counters["share_of_a_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Also the cost of a frame in the first and in the last minute: a frame that grows dearer as the game goes
// on shows here. Beside every frame of each minute, the battle's frames alone: the first minute begins with
// the start scene and its loading screen, which are no battle frames and cost less. Offscreen, or in a real
// window with the renderer the window chooses (needs a display, as under xvfb-run).
void TenMinutesDrawn(benchmark::State& state, bool inWindow) {
    constexpr int kMinute = 3600;
    double firstMinute = 0.0;
    double lastMinute = 0.0;
    struct BattleFrames {
        double milliseconds = 0.0;
        int frames = 0;
        double perFrame() const { return frames > 0 ? milliseconds / frames : 0.0; }
    };
    BattleFrames firstBattle;
    BattleFrames lastBattle;
    // What the screen shows weighs as much as how long the game has run: the widgets drawn at the end of
    // each of the two minutes say which it was.
    std::size_t firstItems = 0;
    std::size_t lastItems = 0;
    for (auto _ : state) {
        frontend::SdlContext sdl(inWindow ? SDL_INIT_VIDEO : 0);
        if (inWindow && !frontend::SdlContext::hasDisplay()) {
            state.SkipWithError("no display");
            return;
        }
        DrawnGame game(inWindow ? "ten-minutes-window" : "ten-minutes", true, inWindow);
        scenes::PressPlay(game.runtime.scene());
        const auto minuteOf = [&](BattleFrames& battle) {
            battle = {};
            double all = 0.0;
            for (int frame = 0; frame < kMinute; ++frame) {
                const bool inBattle = game.runtime.scene().name() == scenes::kBattleScene;
                const auto started = std::chrono::steady_clock::now();
                SDL_Event event;
                while (inWindow && SDL_PollEvent(&event) != 0) {
                }
                game.session->frame(kFrame);
                const double took =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                        .count();
                all += took;
                if (inBattle) {
                    battle.milliseconds += took;
                    ++battle.frames;
                }
            }
            return all / kMinute;
        };
        firstMinute = minuteOf(firstBattle);
        firstItems = engine::ui::buildDrawList(game.runtime.scene()).size();
        BattleFrames between;
        for (int minute = 1; minute < 9; ++minute) {
            minuteOf(between);
        }
        lastMinute = minuteOf(lastBattle);
        lastItems = engine::ui::buildDrawList(game.runtime.scene()).size();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["first_minute_ms_per_frame"] = firstMinute;
    state.counters["last_minute_ms_per_frame"] = lastMinute;
    state.counters["first_minute_battle_ms_per_frame"] = firstBattle.perFrame();
    state.counters["last_minute_battle_ms_per_frame"] = lastBattle.perFrame();
    state.counters["first_minute_battle_frames"] = firstBattle.frames;
    state.counters["widgets_drawn_first_minute"] = static_cast<double>(firstItems);
    state.counters["widgets_drawn_last_minute"] = static_cast<double>(lastItems);
}
void BM_TenMinutesDrawnPeakMemory(benchmark::State& state) { TenMinutesDrawn(state, false); }
BENCHMARK(BM_TenMinutesDrawnPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

void BM_TenMinutesDrawnInWindow(benchmark::State& state) { TenMinutesDrawn(state, true); }
BENCHMARK(BM_TenMinutesDrawnInWindow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
