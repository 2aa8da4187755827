/*
 * Keeps the clock of a particle effect: whether it is playing, how far into its cycle it is and
 * how long its last particles linger after a stop. The public calls walk the tree below the effect
 * and apply a private step to each effect found, while the frame step advances time and ends or
 * wraps the cycle.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {

namespace {

// Goes depth first and passes through children that carry no effect themselves, so effects deeper
// down are still reached.
template <class Action>
void forEachEffectBelow(const Transform& at, Action& action) {
    for (Transform* child : at.children()) {
        for (const auto& component : child->gameObject().components()) {
            if (auto* effect = dynamic_cast<ParticleEffect*>(component.get())) {
                action(*effect);
            }
        }
        forEachEffectBelow(*child, action);
    }
}

// Of the components on the root's own object only `root` is acted on; the walk starts with its
// children.
template <class Action>
void forEachEffect(ParticleEffect& root, bool withChildren, Action action) {
    action(root);
    if (withChildren) {
        forEachEffectBelow(root.transform(), action);
    }
}

bool isPositiveSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

}  // namespace

void ParticleEffect::onEnable() {
    scene().enrol(*this);
    // Each effect below has its own setting and hears of the activation itself.
    if (playOnAwake_) {
        play(false);
    }
}

// Clearing must come second, because stopping sets the linger time that it resets.
void ParticleEffect::onDisable() {
    scene().withdraw(*this);
    stopSelf();
    clearSelf();
}

void ParticleEffect::engineFrameStep() {
    const float delta = clock().deltaTime();
    if (!playing_) {
        lingerLeft_ = std::max(0.0f, lingerLeft_ - delta);
        return;
    }
    time_ += delta;
    if (time_ < duration_) {
        return;
    }
    if (looping_) {
        // Keeps the overshoot so loops do not drift: with a duration of 5, a time of 5.2 goes on
        // at 0.2.
        time_ = std::fmod(time_, duration_);
        return;
    }
    // A long frame may overshoot, so time() is held at the end of the cycle.
    time_ = duration_;
    stopSelf();
}

void ParticleEffect::play(bool withChildren) {
    forEachEffect(*this, withChildren, [](ParticleEffect& effect) { effect.playSelf(); });
}

void ParticleEffect::stop(bool withChildren) {
    forEachEffect(*this, withChildren, [](ParticleEffect& effect) { effect.stopSelf(); });
}

void ParticleEffect::clear(bool withChildren) {
    forEachEffect(*this, withChildren, [](ParticleEffect& effect) { effect.clearSelf(); });
}

void ParticleEffect::playSelf() {
    if (playing_ || !isActiveAndEnabled()) {
        return;
    }
    playing_ = true;
    time_ = 0.0f;
}

void ParticleEffect::stopSelf() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    // A particle emitted just before the stop lives this long, so isAlive stays true until it is
    // gone.
    lingerLeft_ = startLifetime_;
}

void ParticleEffect::clearSelf() { lingerLeft_ = 0.0f; }

void ParticleEffect::setDuration(float seconds) {
    if (!isPositiveSeconds(seconds)) {
        log().warn("Particle effect on '{}' refused a duration of {} s", gameObject().name(), seconds);
        return;
    }
    duration_ = seconds;
}

void ParticleEffect::setStartLifetime(float seconds) {
    if (!isPositiveSeconds(seconds)) {
        log().warn("Particle effect on '{}' refused a lifetime of {} s", gameObject().name(), seconds);
        return;
    }
    startLifetime_ = seconds;
}

// NaN keeps the old size.
void ParticleEffect::setStartSize(float size) {
    startSize_ = std::isnan(size) ? startSize_ : std::max(0.0f, size);
}

glm::vec3 ParticleEffect::particleScale() const {
    switch (scalingMode_) {
        case ParticleScalingMode::Hierarchy:
            return transform().lossyScale();
        case ParticleScalingMode::Local:
            return transform().localScale();
        case ParticleScalingMode::Shape:
            break;
    }
    return glm::vec3(1.0f);
}

}  // namespace engine
