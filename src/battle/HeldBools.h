#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/handle.h"

namespace engine {
class Animator;
}

// A fighter's "Atk" and "Run" as its own code last set them on its animator.
// Through a fight both are set every frame, nearly always to what they hold
// already, and every set looks its parameter up by name; a set of the value
// last set on the same animator is left out, as the animator would ignore it.
// Nothing but the fighter's own code writes these two, and all of it goes
// through here, so what is held stays what the animator holds.
class HeldBools {
  public:
    enum class Name : std::size_t { Atk, Run };

    void Set(engine::Animator* animator, Name name, bool value);

  private:
    engine::Handle<engine::Animator> on_;
    std::array<std::optional<bool>, 2> held_{};
};
