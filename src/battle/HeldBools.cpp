#include "battle/HeldBools.h"

#include "engine/animation/animator.h"

namespace {

constexpr std::array<const char*, 2> kNames{"Atk", "Run"};

}  // namespace

void HeldBools::Set(engine::Animator* animator, Name name, bool value) {
    if (animator == nullptr) {
        return;
    }
    // Another animator (a new skin's model) holds values of its own.
    if (on_.get() != animator) {
        on_ = engine::Handle<engine::Animator>(animator);
        held_ = {};
    }
    std::optional<bool>& held = held_[static_cast<std::size_t>(name)];
    if (held == value) {
        return;
    }
    animator->setBool(kNames[static_cast<std::size_t>(name)], value);
    held = value;
}
