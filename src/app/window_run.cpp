#include "app/window_run.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "app/progress_saver.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime.h"
#include "frontend/picture_textures.h"
#include "frontend/screen.h"
#include "frontend/sdl_audio_backend.h"
#include "frontend/sdl_context.h"
#include "frontend/window_session.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"

namespace app {

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

void tellOnStderr(const std::string& line) { std::fprintf(stderr, "catball: %s\n", line.c_str()); }

}  // namespace

std::optional<int> runWindow(engine::Runtime& runtime, platform::SecurePreferences& progress,
                             const WindowRunSetup& setup) {
    std::optional<frontend::SdlContext> sdl;
    try {
        sdl.emplace(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (!frontend::SdlContext::hasDisplay()) {
        return std::nullopt;
    }
    // The runtime outlives the mixer: it gets a silent backend back before SDL closes, however this ends.
    struct SilenceOnExit {
        engine::Runtime& runtime;
        ~SilenceOnExit() { runtime.audio().setBackend(nullptr); }
    } silence{runtime};
    try {
        auto screen = frontend::Screen::window("Catball", kWindowWidth, kWindowHeight);
        frontend::WindowSession session(
            runtime, *screen,
            std::make_unique<frontend::FilePictureTextures>(screen->renderer(), setup.resources));
        if (std::unique_ptr<frontend::SdlAudioBackend> audio = frontend::SdlAudioBackend::open()) {
            session.setAudio(audio.get());
            runtime.audio().setBackend(std::move(audio));
        }
        ProgressSaver saver(progress, tellOnStderr);
        session.setAfterFrame([&saver] { return saver.saveFrame(); });
        runtime.loadScene(scenes::kStartScene);
        if (!saver.saveFrame()) {
            return 1;
        }
        session.run();
        return saver.failed() ? 1 : 0;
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
        frontend::WindowSession session(
            runtime, *screen,
            std::make_unique<frontend::FilePictureTextures>(screen->renderer(), setup.resources));
        ProgressSaver saver(progress, tellOnStderr);
        session.setAfterFrame([&saver] { return saver.saveFrame(); });
        runtime.loadScene(scenes::kStartScene);
        scenes::PressPlay(runtime.scene());
        if (!saver.saveFrame()) {
            return 1;
        }
        for (int frame = 0; frame < options.frames && session.running(); ++frame) {
            session.frame(1.0 / 60.0);
        }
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
