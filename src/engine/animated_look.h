#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/picture.h"

namespace engine {

// Turns a billboard's picture with its animator: each animation state shows
// its own frames in turn, at a fixed rate from the moment the state began.
// Needs a Look and an Animator on the same object; without them it does nothing.
class AnimatedLook final : public Component {
  public:
    struct StateFrames {
        std::string state;
        std::vector<PictureRef> frames;
    };

    // The first entry also serves any state that has none of its own.
    std::vector<StateFrames> states;
    float framesPerSecond = 4.0f;

    void lateUpdate() override;
};

}  // namespace engine
