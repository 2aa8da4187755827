#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "frontend/assets/asset_catalog.h"

namespace frontend {

// The music, which the scenes know as a silent clip of its name ("MUSIC/Battle")
// and the assets hold as MIDI: SDL_mixer plays it through FluidSynth with the
// General MIDI sound font, on its one music stream. One source plays at a time.
class MidiMusic {
  public:
    explicit MidiMusic(assets::AssetCatalog catalog);
    ~MidiMusic();
    MidiMusic(const MidiMusic&) = delete;
    MidiMusic& operator=(const MidiMusic&) = delete;

    // True when the clip is music: it now plays for `source`, or could not and said so in the log once.
    bool start(engine::SourceId source, const engine::AudioClip& clip, const engine::SoundParams& params);
    // True when `source` was the music's.
    bool stop(engine::SourceId source);
    bool update(engine::SourceId source, const engine::SoundParams& params);

    // The sound font SDL_mixer is given, or empty when none of the known ones is installed.
    static std::filesystem::path soundFont();

  private:
    Mix_Music* load(const std::filesystem::path& file);

    assets::AssetCatalog catalog_;
    std::map<std::filesystem::path, Mix_Music*> loaded_;
    engine::SourceId playing_ = 0;
};

}  // namespace frontend
