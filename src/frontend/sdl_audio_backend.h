#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "frontend/midi_music.h"

namespace frontend {

// Plays the game's sources on SDL_mixer's channels. Clips known only by their
// length stay silent. Two holds stop the sound: the game's own pause and the
// window going to the background; the sound comes back when neither holds.
class SdlAudioBackend final : public engine::AudioBackend {
  public:
    static constexpr int kChannels = 32;

    // Null when no audio device opens (the game then plays silent).
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void start(engine::SourceId source, std::shared_ptr<const engine::AudioClip> clip,
               const engine::SoundParams& params, double offsetSeconds) override;
    void stop(engine::SourceId source) override;
    void update(engine::SourceId source, const engine::SoundParams& params) override;
    void setPaused(bool paused) override;
    void setListener(const std::optional<engine::ListenerPose>&) override {}

    void holdForBackground(bool held);
    // Music clips (silent in the scenes, MIDI among the assets) play through `music` from now on.
    void playMusicWith(std::unique_ptr<MidiMusic> music) { music_ = std::move(music); }

  private:
    struct Converted {
        std::shared_ptr<const engine::AudioClip> clip;
        std::vector<Uint8> bytes;
    };
    struct Playing {
        int channel = -1;
        std::unique_ptr<Mix_Chunk> chunk;
    };
    SdlAudioBackend(int rate, Uint16 format, int channels)
        : rate_(rate), format_(format), channels_(channels) {}
    const Converted* convert(const std::shared_ptr<const engine::AudioClip>& clip);
    void applyHolds();

    int rate_;
    Uint16 format_;
    int channels_;
    std::map<const engine::AudioClip*, Converted> converted_;
    std::map<engine::SourceId, Playing> playing_;
    std::unique_ptr<MidiMusic> music_;
    bool gamePaused_ = false;
    bool background_ = false;
};

}  // namespace frontend
