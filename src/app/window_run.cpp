/*
 * Runs the game through a window session, either live until it ends or offscreen for a bounded
 * number of frames. Both paths turn a failed progress save or a std::runtime_error during play
 * into exit code 1. Only the live path can return no code, and only before its window is made.
 */
#include "app/window_run.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "app/progress_saver.h"
#include "app/window_play.h"
#include "engine/runtime.h"
#include "frontend/picture_textures.h"
#include "frontend/screen.h"
#include "frontend/sdl_context.h"
#include "frontend/window_session.h"
#include "online/GooglePlayAPI.h"
#include "scenes/StartScene.h"

namespace app {

std::optional<int> runWindow(engine::Runtime& runtime, platform::SecurePreferences& progress,
                             const WindowRunSetup& setup) {
    // Declared outside the try blocks so that SDL outlives the window, which is destroyed first.
    std::optional<frontend::SdlContext> sdl;
    try {
        sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (!frontend::SdlContext::hasDisplay()) {
        return std::nullopt;
    }
    try {
        WindowPlay play(runtime, progress, setup);
        // Setting up the start scene may already have failed to store progress, so this is checked
        // before the loop starts.
        if (!play.saved()) {
            return 1;
        }
        play.session().run();
        SaveToCloudBeforeExit();
        return play.saved() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "catball: %s\n", error.what());
        return 1;
    }
}

int runScreenshot(engine::Runtime& runtime, platform::SecurePreferences& progress,
                  const WindowRunSetup& setup, const Options& options) {
    try {
        frontend::SdlContext sdl(0);
        auto screen = frontend::Screen::offscreen(kWindowWidth, kWindowHeight);
        frontend::WindowSession session(runtime, *screen, GamePictures(*screen, setup));
        ProgressSaver saver(progress, TellOnStderr);
        session.setAfterFrame([&saver] { return saver.saveFrame(); });
        runtime.loadScene(scenes::kStartScene);
        scenes::PressPlay(runtime.scene());
        // Stores what loading and pressing Play changed, before any frame is drawn.
        if (!saver.saveFrame()) {
            return 1;
        }
        // The fixed step ignores the real clock: 120 frames are two seconds of game time.
        for (int frame = 0; frame < options.frames && session.running(); ++frame) {
            session.frame(1.0 / 60.0);
        }
        // The loop can also end early, so a failed save is told apart here and leaves no picture.
        if (saver.failed()) {
            return 1;
        }
        screen->savePng(*options.screenshot);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "catball: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace app
