#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioListener;
class AudioSource;
class Scene;

// The sources' shared state: the global pause, the listener and the backend
// that makes the sound. It outlives scenes, so a pause set in one scene holds
// in the next. Once per frame, after the late updates, it hands the backend
// what changed.
class AudioSystem {
  public:
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    // Paused, no source advances and nothing is heard; plays requested
    // meanwhile wait and start from their beginning on resume.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    AudioBackend& backend() { return *backend_; }
    // Null goes back to a backend that plays and keeps nothing. What was sounding carries over to the
    // new backend at the point each clip has reached.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    // The pose of the first active listener, if any.
    std::optional<ListenerPose> listener() const;

    void endFrame(Scene& scene);

  private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice {
        AudioSource* source;
        SourceId id;
        std::uint64_t toldPlay = 0;
        SoundParams told;
        bool sounding = false;
    };

    SourceId add(AudioSource& source);
    void remove(AudioSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);

    void syncVoice(Voice& voice, bool followsChanges);
    void silence(Voice& voice);
    void syncListener();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<AudioListener*> listeners_;
    std::optional<ListenerPose> toldListener_;
    SourceId nextId_ = 1;
    bool paused_ = false;
    bool toldPaused_ = false;
    bool backendFresh_ = true;
};

}  // namespace engine
