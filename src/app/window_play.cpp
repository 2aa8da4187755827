#include "app/window_play.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "audio/SOUNDNAME.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/assets/sound_assets.h"
#include "frontend/midi_music.h"
#include "frontend/picture_textures.h"
#include "frontend/sdl_audio_backend.h"
#include "frontend/svg_picture_textures.h"
#include "scenes/SceneNames.h"

namespace app {

// The drawn art first; pictures without art, or made in code, as the plain file provider has them.
std::unique_ptr<frontend::PictureTextures> GamePictures(frontend::Screen& screen,
                                                        const WindowRunSetup& setup) {
    return std::make_unique<frontend::SvgPictureTextures>(
        screen.renderer(), assets::AssetCatalog(setup.resources),
        std::make_unique<frontend::FilePictureTextures>(screen.renderer(), setup.resources));
}

void TellOnStderr(const std::string& line) { std::fprintf(stderr, "catball: %s\n", line.c_str()); }

namespace {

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

WindowPlay::WindowPlay(engine::Runtime& runtime, platform::SecurePreferences& progress,
                       const WindowRunSetup& setup)
    : runtime_(runtime), saver_(progress, TellOnStderr) {
    try {
        screen_ = frontend::Screen::window("Catball", kWindowWidth, kWindowHeight);
        session_ =
            std::make_unique<frontend::WindowSession>(runtime, *screen_, GamePictures(*screen_, setup));
        AddAudibleClips(runtime, setup);
        if (std::unique_ptr<frontend::SdlAudioBackend> audio = frontend::SdlAudioBackend::open()) {
            audio->playMusicWith(
                std::make_unique<frontend::MidiMusic>(assets::AssetCatalog(setup.resources)));
            session_->setAudio(audio.get());
            runtime.audio().setBackend(std::move(audio));
        }
        session_->setAfterFrame([this] { return saver_.saveFrame(); });
        runtime.loadScene(scenes::kStartScene);
    } catch (...) {
        silence();
        throw;
    }
    saver_.saveFrame();
}

void WindowPlay::silence() {
    session_.reset();
    screen_.reset();
    runtime_.audio().setBackend(nullptr);
}

// The runtime outlives the mixer: it gets a silent backend back before SDL closes, however this ends.
WindowPlay::~WindowPlay() { silence(); }

}  // namespace app
