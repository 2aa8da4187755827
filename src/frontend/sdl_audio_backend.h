#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "frontend/midi_music.h"
#include "frontend/mixer_position.h"

namespace frontend {

// Plays the game's sources on SDL_mixer's channels. Clips known only by their
// length stay silent. A source with a spatial blend is panned and softened by
// its place relative to the listener, following both as they move. Two holds
// stop the sound: the game's own pause and the window going to the background;
// the sound comes back when neither holds.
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
    void setListener(const std::optional<engine::ListenerPose>& listener) override;

    void holdForBackground(bool held);
    // Music clips (silent in the scenes, MIDI among the assets) play through `music` from now on.
    void playMusicWith(std::unique_ptr<MidiMusic> music) { music_ = std::move(music); }
    // The mixer channel `source` sounds on, or -1 when it is silent.
    int channelOf(engine::SourceId source) const;

  private:
    struct Converted {
        std::shared_ptr<const engine::AudioClip> clip;
        std::vector<Uint8> bytes;
    };
    struct Playing {
        int channel = -1;
        std::unique_ptr<Mix_Chunk> chunk;
        engine::SoundParams params;
        MixerPosition told;
    };
    SdlAudioBackend(int rate, Uint16 format, int channels)
        : rate_(rate), format_(format), channels_(channels) {}
    const Converted* convert(const std::shared_ptr<const engine::AudioClip>& clip);
    void applyHolds();
    // The channel may have finished and been given to another sound since.
    static bool stillSounding(const Playing& playing);
    void place(Playing& playing);

    int rate_;
    Uint16 format_;
    int channels_;
    std::map<const engine::AudioClip*, Converted> converted_;
    std::map<engine::SourceId, Playing> playing_;
    std::unique_ptr<MidiMusic> music_;
    std::optional<engine::ListenerPose> listener_;
    bool gamePaused_ = false;
    bool background_ = false;
};

}  // namespace frontend
