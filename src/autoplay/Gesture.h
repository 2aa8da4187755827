#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/input.h"

namespace autoplay {

// What a finger or a key does in one frame.
struct Touch {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp };
    Kind kind = Kind::Press;
    glm::vec2 point{0.0f};
    engine::Key key = engine::Key::Escape;
};

// Touches fed one per frame, in order.
using Gesture = std::vector<Touch>;

// Down and up again on the same point: a click on whatever takes it there.
Gesture Tap(glm::vec2 at);
// Down on `from`, over to `to` in a few frames, up there: the pointer enters
// the widgets it passes and the last one it comes over is where it lets go.
Gesture Drag(glm::vec2 from, glm::vec2 to);
// A key going down in one frame and up in the next.
Gesture KeyStroke(engine::Key key);

void Apply(const Touch& touch, engine::Input& input);

}  // namespace autoplay
