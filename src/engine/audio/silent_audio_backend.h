#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct PlayedSound {
    SourceId source = 0;
    std::string clip;
    SoundParams params;
    double offsetSeconds = 0.0;
    std::int64_t frame = 0;  // the clock's frame count when it started
    double time = 0.0;       // the game's running time when it started
};

// Plays nothing and remembers everything, for tests that check what sounded,
// how loud and where. Its record grows with every sound: never the backend of
// a long run.
class SilentAudioBackend : public AudioBackend {
  public:
    void beginUpdate(const GameClock& clock) override;
    void start(SourceId source, std::shared_ptr<const AudioClip> clip, const SoundParams& params,
               double offsetSeconds) override;
    void stop(SourceId source) override;
    void update(SourceId source, const SoundParams& params) override;
    void setPaused(bool paused) override { paused_ = paused; }
    void setListener(const std::optional<ListenerPose>& listener) override { listener_ = listener; }

    // Every start, in order.
    const std::vector<PlayedSound>& plays() const { return plays_; }
    // What a source is sounding now (its start with the latest changes), or null.
    const PlayedSound* sounding(SourceId source) const;
    std::size_t soundingCount() const { return sounding_.size(); }
    bool paused() const { return paused_; }
    const std::optional<ListenerPose>& listener() const { return listener_; }

  private:
    std::vector<PlayedSound> plays_;
    std::vector<PlayedSound> sounding_;
    std::optional<ListenerPose> listener_;
    std::int64_t frame_ = 0;
    double time_ = 0.0;
    bool paused_ = false;
};

}  // namespace engine
