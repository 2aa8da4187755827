#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {

// Which scale the particles follow.
enum class ParticleScalingMode {
    Hierarchy,  // the object's world scale, parents included
    Local,      // the object's own scale only, whatever its parents do
    Shape,      // the emitter's shape scales; the particles keep their size
};

// A particle effect as the game sees it: it plays for its duration, loops or
// stops, and tells the window what to draw. The particles themselves are the
// window's business. Runs on game time, so a time scale of 0 freezes it.
class ParticleEffect final : public Component {
  public:
    void onEnable() override;
    void onDisable() override;
    void engineFrameStep() override;

    // Starts this effect and, unless told otherwise, every effect below it.
    // An effect that is already playing goes on undisturbed.
    void play(bool withChildren = true);
    // Stops emitting; the particles already out live on for their lifetime.
    void stop(bool withChildren = true);
    // Removes the particles a stopped effect left behind; a playing effect goes on emitting.
    void clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    // Playing, or stopped with particles still out.
    bool isAlive() const { return playing_ || lingerLeft_ > 0.0f; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Durations and lifetimes must be above 0; other values are refused and the old one kept.
    void setDuration(float seconds);
    float duration() const { return duration_; }
    void setStartLifetime(float seconds);
    float startLifetime() const { return startLifetime_; }
    void setLooping(bool looping) { looping_ = looping; }
    bool looping() const { return looping_; }
    void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    bool playOnAwake() const { return playOnAwake_; }

    void setScalingMode(ParticleScalingMode mode) { scalingMode_ = mode; }
    ParticleScalingMode scalingMode() const { return scalingMode_; }
    // The scale the window applies to each particle under the scaling mode.
    glm::vec3 particleScale() const;

    // Negative sizes become 0.
    void setStartSize(float size);
    float startSize() const { return startSize_; }

  private:
    void playSelf();
    void stopSelf();
    void clearSelf();

    float duration_ = 5.0f;
    float startLifetime_ = 5.0f;
    float time_ = 0.0f;
    float lingerLeft_ = 0.0f;
    float startSize_ = 1.0f;
    ParticleScalingMode scalingMode_ = ParticleScalingMode::Local;
    bool playing_ = false;
    bool looping_ = true;
    bool playOnAwake_ = true;
};

}  // namespace engine
