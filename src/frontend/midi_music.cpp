/*
 * Plays a clip as music when the catalog holds a "MUSIC/" file under its name, on SDL_mixer's
 * single music stream. A start looks the file up, loads it through a cache and records the source
 * as the owner of the stream. Stopping and updating act only for that owner and return false for
 * another source.
 */
#include "frontend/midi_music.h"

#include <algorithm>
#include <system_error>

#include "engine/log.h"

namespace frontend {

std::filesystem::path MidiMusic::soundFont() {
    // Debian's General MIDI sound font, through its alternatives link first.
    for (const char* font : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        // With an error code a missing or unreadable path counts as no file instead of throwing,
        // so the search moves on to the next one.
        std::error_code error;
        if (std::filesystem::is_regular_file(font, error)) {
            return font;
        }
    }
    return {};
}

MidiMusic::MidiMusic(assets::AssetCatalog catalog) : catalog_(std::move(catalog)) {
#ifdef __EMSCRIPTEN__
    // The page's music is the tune rendered to OGG.
    Mix_Init(MIX_INIT_OGG);
#else
    Mix_Init(MIX_INIT_MID);
    if (const auto font = soundFont(); !font.empty()) {
        Mix_SetSoundFonts(font.c_str());
    } else {
        engine::log().warn(
            "No General MIDI sound font installed (timgm6mb-soundfont); the music may stay silent");
    }
#endif
}

// The stream is halted before any tune is freed; failed loads sit in the map as null and are
// skipped.
MidiMusic::~MidiMusic() {
    Mix_HaltMusic();
    for (auto& [file, music] : loaded_) {
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
    }
}

Mix_Music* MidiMusic::load(const std::filesystem::path& file) {
    auto found = loaded_.find(file);
    if (found == loaded_.end()) {
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (music == nullptr) {
            engine::log().warn("The music {} cannot be played: {}", file.string(), Mix_GetError());
        }
        // A null is kept too, so a broken file is tried and logged once and later calls return
        // null straight away.
        found = loaded_.emplace(file, music).first;
    }
    return found->second;
}

bool MidiMusic::start(engine::SourceId source, const engine::AudioClip& clip,
                      const engine::SoundParams& params) {
    const auto file = catalog_.musicFile("MUSIC/" + clip.name());
    // False means the clip is not music; a tune that is known but fails to load or play still
    // gives true.
    if (!file) {
        return false;
    }
    Mix_Music* music = load(*file);
    if (music == nullptr) {
        return true;
    }
    update(source, params);
    // -1 repeats until halted, 1 plays once. A new tune replaces the running one, and from then on
    // the former source's stop no longer matches and cannot silence it.
    if (Mix_PlayMusic(music, params.loop ? -1 : 1) == 0) {
        playing_ = source;
        Mix_VolumeMusic(static_cast<int>(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    return true;
}

bool MidiMusic::stop(engine::SourceId source) {
    if (playing_ == 0 || source != playing_) {
        return false;
    }
    Mix_HaltMusic();
    playing_ = 0;
    return true;
}

bool MidiMusic::update(engine::SourceId source, const engine::SoundParams& params) {
    if (playing_ == 0 || source != playing_) {
        return false;
    }
    // Clamped because SDL_mixer takes a negative volume as a query and sets nothing; 0.5 gives 64
    // of 128.
    Mix_VolumeMusic(static_cast<int>(std::clamp(params.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return true;
}

}  // namespace frontend
