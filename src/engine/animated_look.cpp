#include "engine/animated_look.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/look.h"

namespace engine {

void AnimatedLook::lateUpdate() {
    auto* look = gameObject().getComponent<Look>();
    auto* animator = gameObject().getComponent<Animator>();
    if (look == nullptr || animator == nullptr || states.empty()) {
        return;
    }
    const StateFrames* shown = &states.front();
    for (const StateFrames& entry : states) {
        if (entry.state == animator->currentStateName()) {
            shown = &entry;
            break;
        }
    }
    if (shown->frames.empty()) {
        return;
    }
    const float time = std::fmax(0.0f, animator->currentStateTime());
    const auto frame = static_cast<std::size_t>(std::floor(time * framesPerSecond)) % shown->frames.size();
    look->picture = shown->frames[frame];
}

}  // namespace engine
