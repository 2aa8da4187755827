#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/component.h"
#include "engine/game_clock.h"

namespace engine {

class AudioClip;

// Plays one clip at a time, flat or placed at its object's world position.
// Playback runs on real (unscaled) time, as sound does: a time scale of 0
// freezes the game, not the music. The global pause of the audio system holds
// every source where it is. What sounds reaches the backend once per frame.
class AudioSource final : public Component {
  public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void engineFrameStep() override;

    // A different clip ends the current play.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    // Starts the clip from its beginning, cutting off what this source was playing.
    // Without a clip, or on an inactive object, nothing plays.
    void play();
    void stop();
    // True from play() until stop() or the clip's end; also while the global pause holds it.
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    double time() const { return ticksToSeconds(position_); }

    // Clamped to 0..1; NaN is refused and the volume kept.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // 0 flat, 1 fully positional; clamped to 0..1, NaN refused.
    void setSpatialBlend(float blend);
    float spatialBlend() const { return spatialBlend_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // A muted source keeps playing silently, so unmuting picks up where the clip is.
    void setMute(bool mute) { mute_ = mute; }
    bool mute() const { return mute_; }
    // Plays each time the source becomes active and enabled.
    void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool playOnAwake() const { return playOnAwake_; }

    glm::vec3 position() const;
    // 0 until the source is awake.
    SourceId id() const { return id_; }
    // Grows with every play(); tells a restart from a play that goes on.
    std::uint64_t playCount() const { return playCount_; }
    SoundParams soundParams() const;

  private:
    std::shared_ptr<const AudioClip> clip_;
    friend class AudioSystem;

    Ticks position_ = 0;
    std::uint64_t playCount_ = 0;
    SourceId id_ = 0;
    float volume_ = 1.0f;
    float spatialBlend_ = 0.0f;
    bool playing_ = false;
    // Set by play() until the backend is told: a clip's time runs from when it is first heard.
    bool awaitingStart_ = false;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
};

}  // namespace engine
