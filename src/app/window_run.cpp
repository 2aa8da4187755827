#include "app/window_run.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "app/progress_saver.h"
#include "audio/SOUNDNAME.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/assets/sound_assets.h"
#include "frontend/midi_music.h"
#include "frontend/picture_textures.h"
#include "frontend/screen.h"
#include "frontend/sdl_audio_backend.h"
#include "frontend/sdl_context.h"
#include "frontend/svg_picture_textures.h"
#include "frontend/window_session.h"
#include "online/GooglePlayAPI.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"

namespace app {

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

void tellOnStderr(const std::string& line) { std::fprintf(stderr, "catball: %s\n", line.c_str()); }

// The drawn art first; pictures without art, or made in code, as the plain file provider has them.
std::unique_ptr<frontend::PictureTextures> Pictures(frontend::Screen& screen, const WindowRunSetup& setup) {
    return std::make_unique<frontend::SvgPictureTextures>(
        screen.renderer(), assets::AssetCatalog(setup.resources),
        std::make_unique<frontend::FilePictureTextures>(screen.renderer(), setup.resources));
}

// The scenes register silent stand-ins, all a headless run needs; the window hears the real clips.
void AddAudibleClips(engine::Runtime& runtime, const WindowRunSetup& setup) {
    std::vector<std::string_view> names;
    for (int value = 1; value < static_cast<int>(SOUNDNAME::END); ++value) {
        names.push_back(SoundClipName(static_cast<SOUNDNAME>(value)));
    }
    for (const auto& missing :
         assets::AddSoundClips(assets::AssetCatalog(setup.resources), runtime.resources(), names)) {
        engine::log().warn("No sound file for {} in {}; it stays silent", missing, setup.resources.string());
    }
}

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
        frontend::WindowSession session(runtime, *screen, Pictures(*screen, setup));
        AddAudibleClips(runtime, setup);
        if (std::unique_ptr<frontend::SdlAudioBackend> audio = frontend::SdlAudioBackend::open()) {
            audio->playMusicWith(
                std::make_unique<frontend::MidiMusic>(assets::AssetCatalog(setup.resources)));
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
        SaveToCloudBeforeExit();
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
        frontend::WindowSession session(runtime, *screen, Pictures(*screen, setup));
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
