/*
 * Tracks whether a clip is playing and how far it has come, without making any sound itself.
 * play() and stop() set the state, the frame step advances the position by unscaled time, and
 * soundParams() gathers the current settings. The id taken in awake() lasts until onDestroy().
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// The clock gives the unscaled frame time only as a float; at any frame time
// below a tenth of a second the float is close enough to land on the exact tick.
Ticks unscaledFrameTicks(const GameClock& clock) {
    return secondsToTicks(static_cast<double>(clock.unscaledDeltaTime()));
}

}  // namespace

void AudioSource::awake() { id_ = runtime().audio().add(*this); }

void AudioSource::onEnable() {
    if (playOnAwake_) {
        play();
    }
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    runtime().audio().remove(*this);
    id_ = 0;
}

void AudioSource::engineFrameStep() {
    if (!playing_) {
        // Silent, the step does nothing until the next play.
        setStepIdle(kHookEngineFrameStep, true);
        return;
    }
    // A pending start or a pause holds the position, so it does not run ahead of the sound.
    if (awaitingStart_ || runtime().audio().paused()) {
        return;
    }
    position_ += unscaledFrameTicks(clock());
    const Ticks length = clip_->lengthTicks();
    if (position_ < length) {
        return;
    }
    if (loop_) {
        // Keeps the overshoot: at position 130 in a clip of 100 ticks the next loop begins at 30.
        // A length of 0 would divide by zero.
        position_ = length > 0 ? position_ % length : 0;
        return;
    }
    stop();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    // The position belongs to the old clip, so playback ends before the swap.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!clip_) {
        log().debug("Audio source on '{}' has no clip to play", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        log().debug("Audio source on '{}' can't play while inactive", gameObject().name());
        return;
    }
    playing_ = true;
    position_ = 0;
    awaitingStart_ = true;
    ++playCount_;
    // Undoes the idling set by a silent frame step; without this the position would never advance.
    setStepIdle(kHookEngineFrameStep, false);
}

void AudioSource::stop() {
    playing_ = false;
    awaitingStart_ = false;
    position_ = 0;
}

void AudioSource::setVolume(float volume) {
    // std::clamp hands NaN back unchanged, while infinities end up at 0 or 1.
    if (std::isnan(volume)) {
        log().warn("Audio source on '{}' refused a volume that is not a number", gameObject().name());
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setSpatialBlend(float blend) {
    if (std::isnan(blend)) {
        log().warn("Audio source on '{}' refused a spatial blend that is not a number", gameObject().name());
        return;
    }
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

glm::vec3 AudioSource::position() const { return transform().position(); }

SoundParams AudioSource::soundParams() const {
    // Mute only zeroes the volume passed on: the position runs on and volume_ is kept for
    // unmuting.
    return SoundParams{mute_ ? 0.0f : volume_, spatialBlend_, position(), loop_};
}

}  // namespace engine
