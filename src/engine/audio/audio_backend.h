#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace engine {

class AudioClip;
class GameClock;

// Names one audio source for as long as the runtime lives; never reused.
using SourceId = std::uint64_t;

// How a source sounds right now. The volume already includes mute.
struct SoundParams {
    float volume = 1.0f;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully placed in the world
    glm::vec3 position{0.0f};
    bool loop = false;

    friend bool operator==(const SoundParams&, const SoundParams&) = default;
};

struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const ListenerPose&, const ListenerPose&) = default;
};

// What actually makes the sound. The audio system tells it only about changes,
// once per frame after the late updates, so a source that is started and given
// its volume in the same frame arrives as one start at that volume.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Before the changes of a frame are passed on.
    virtual void beginUpdate(const GameClock& /*clock*/) {}
    // A start for a source that is already sounding replaces its sound.
    // offsetSeconds is how far into the clip to begin (a source carried over to a new backend).
    virtual void start(SourceId source, std::shared_ptr<const AudioClip> clip, const SoundParams& params,
                       double offsetSeconds) = 0;
    virtual void stop(SourceId source) = 0;
    // Volume, spatial blend or position of a sounding source changed.
    virtual void update(SourceId source, const SoundParams& params) = 0;
    // Holds or resumes everything that sounds. No start arrives while held.
    virtual void setPaused(bool paused) = 0;
    // Where sound is heard from; none when the scene has no listener.
    virtual void setListener(const std::optional<ListenerPose>& listener) = 0;
    // False for a backend that makes no sound: it is spared every update and
    // listener move, which would otherwise be worked out for it in each frame.
    // Starts and stops still arrive. A backend that takes over later hears each
    // sounding source start afresh with its settings of that moment.
    virtual bool followsChanges() const { return true; }
};

}  // namespace engine
