#pragma once

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing and keeps nothing: the backend of a run without sound, such as
// the headless game, which may run for days. (SilentAudioBackend remembers
// every sound for tests, and so grows without bound.)
class NullAudioBackend : public AudioBackend {
  public:
    void start(SourceId, std::shared_ptr<const AudioClip>, const SoundParams&, double) override {}
    void stop(SourceId) override {}
    void update(SourceId, const SoundParams&) override {}
    void setPaused(bool) override {}
    void setListener(const std::optional<ListenerPose>&) override {}
    bool followsChanges() const override { return false; }
};

}  // namespace engine
