/*
 * Chooses a billboard's picture from the name and the time of its animator's current state.
 * Enabling enrols the look with the scene, and showCurrentFrames walks that list; each look then
 * finds its components, the entry for the state and the frame for the time. Components and entry
 * are remembered between calls, so a steady state costs a few comparisons.
 */
#include "engine/animated_look.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/look.h"
#include "engine/scene.h"

namespace engine {

const AnimatedLook::StateFrames& AnimatedLook::framesFor(const Animator& animator) {
    // A state name lives in its controller, so its address names the state while the controller is kept.
    const std::string_view stateName = animator.currentStateName();
    const bool same = seenController_ == animator.controller() && seenState_ == stateName.data() &&
                      seenStates_ == states.data() && seenCount_ == states.size();
    if (same) {
        return states[shown_];
    }
    shown_ = 0;
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (states[index].state == stateName) {
            shown_ = index;
            break;
        }
    }
    // Sharing ownership of the controller keeps its state names alive, so no other name can turn
    // up at the remembered address.
    seenController_ = animator.controller();
    seenState_ = stateName.data();
    seenStates_ = states.data();
    seenCount_ = states.size();
    return states[shown_];
}

template <class T>
T* AnimatedLook::kept(Handle<T>& slot) {
    if (T* held = slot.get()) {
        return held;
    }
    // A component that was not found is searched for again at the next call, so one added later is
    // picked up.
    T* found = gameObject().getComponent<T>();
    slot = Handle<T>(found);
    return found;
}

void AnimatedLook::onEnable() { scene().enrol(*this); }

void AnimatedLook::onDisable() { scene().withdraw(*this); }

void AnimatedLook::showCurrentFrames(Scene& scene) {
    for (Component* enrolled : scene.enrolled<AnimatedLook>()) {
        static_cast<AnimatedLook*>(enrolled)->showCurrentFrame();
    }
}

void AnimatedLook::showCurrentFrame() {
    auto* look = kept(look_);
    auto* animator = kept(animator_);
    if (look == nullptr || animator == nullptr || states.empty()) {
        return;
    }
    const StateFrames* shown = &framesFor(*animator);
    // An entry without frames leaves the last picture in place, and the modulo below needs a count
    // above 0.
    if (shown->frames.empty()) {
        return;
    }
    const float time = std::fmax(0.0f, animator->currentStateTime());
    // With 4 frames per second and 3 pictures, 1.3 s gives floor(5.2) = 5, and 5 % 3 = 2, the
    // third picture.
    const auto frame = static_cast<std::size_t>(std::floor(time * framesPerSecond)) % shown->frames.size();
    // Most frames show the picture already shown: skip the shared pointer's counting for those.
    if (look->picture != shown->frames[frame]) {
        look->picture = shown->frames[frame];
    }
}

}  // namespace engine
