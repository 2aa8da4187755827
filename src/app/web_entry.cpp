// The page's program: the same game, scenes and front end as the desktop
// window, driven by the browser one frame at a time. The page (web/shell.html)
// has mounted the browser's persistent storage and loaded it before main, and
// hands the folders over as options; it stores them again after every frame
// whose transaction changed a file (Module.catballFrameStored, told what the
// frame cost in milliseconds).
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/launch_seed.h"
#include "app/playing_game.h"
#include "app/program_stores.h"
#include "app/window_play.h"
#include "engine/log.h"
#include "frontend/sdl_context.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"

namespace {

// The objects of the page's game. The browser calls one frame at a time after
// main has returned, so they live on the heap for as long as the page does.
struct WebGame {
    app::Options options;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> commitLog{nullptr, std::fclose};
    std::unique_ptr<platform::PreferenceDatabase> stores;
    std::unique_ptr<app::PlayingGame> game;
    std::optional<frontend::SdlContext> sdl;
    std::unique_ptr<app::WindowPlay> play;
    Uint64 last = 0;
    bool away = false;
    bool stopped = false;
};

WebGame* page = nullptr;

// The page shows the line over the game and stops asking for frames.
void StopWith(const char* line) {
    std::fprintf(stderr, "catball: %s\n", line);
    EM_ASM({ Module.catballStopped(UTF8ToString($0)); }, line);
}

void Frame(void* argument) {
    auto& web = *static_cast<WebGame*>(argument);
    if (web.stopped) return;
    auto& session = web.play->session();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        session.handle(event);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // Back from a hidden tab, the game goes on where it stood, not as far on as the time it was away.
    if (session.inBackground() || web.away) {
        web.last = now;
    }
    web.away = session.inBackground();
    const bool played = !session.inBackground();
    const double began = emscripten_get_now();
    session.frame(static_cast<double>(now - web.last) / static_cast<double>(SDL_GetPerformanceFrequency()));
    const double cost = emscripten_get_now() - began;
    web.last = now;
    if (!web.play->saved()) {
        web.stopped = true;
        emscripten_cancel_main_loop();
        StopWith("the progress could not be stored; reload the page to go on from what was stored before");
        return;
    }
    if (played) {
        EM_ASM({ Module.catballFrameStored($0); }, cost);
    }
    if (!session.running()) {
        web.stopped = true;
        emscripten_cancel_main_loop();
        StopWith("the game has ended; reload the page to play again");
    }
}

int Start(WebGame& web) {
    try {
        web.stores = app::openStores(web.options);
    } catch (const platform::StoreError& error) {
        StopWith(error.what());
        return 1;
    }
    if (web.options.commitLog) {
        // Tests only: every committed state, and the one the page opened with.
        web.commitLog.reset(std::fopen(web.options.commitLog->c_str(), "a"));
        if (web.commitLog) {
            std::fprintf(web.commitLog.get(), "opened %s\n", web.stores->sealed().stateDigest().c_str());
            std::fflush(web.commitLog.get());
            web.stores->sealed().logCommitsTo(web.commitLog.get());
        }
    }
    // Each visit plays a game of its own, as each window launch does.
    const std::uint64_t seed = app::SeedOfLaunch(web.options, app::SystemSeed);
    engine::log().info("This game's seed is {}", seed);
    web.game = std::make_unique<app::PlayingGame>(web.options, *web.stores, seed, scenes::Rules{});
    try {
        web.sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS);
        web.play = std::make_unique<app::WindowPlay>(web.game->runtime, web.stores->secure(),
                                                     app::WindowRunSetup{"/assets"});
    } catch (const std::runtime_error& error) {
        StopWith(error.what());
        return 1;
    }
    if (!web.play->saved()) {
        StopWith("the progress could not be stored");
        return 1;
    }
    EM_ASM({ Module.catballFrameStored(0); });
    web.last = SDL_GetPerformanceCounter();
    return 0;
}

}  // namespace

// The browser's back gesture, caught by the page, is the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void catball_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
}

int main(int argc, char** argv) {
    page = new WebGame;
    if (auto exitCode = app::parseCommandLine(argc, argv, page->options)) {
        StopWith("the page's settings were refused (the browser's console says why)");
        return *exitCode;
    }
    if (const int exitCode = Start(*page); exitCode != 0) {
        return exitCode;
    }
    // The browser paces the frames (with the display, 60 a second on most phones).
    emscripten_set_main_loop_arg(Frame, page, 0, 1);
    return 0;
}
