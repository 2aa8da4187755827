#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Input;
}

namespace autoplay {

// What a finger does in one frame.
struct Touch {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Press;
    glm::vec2 point{0.0f};
};

// Touches fed one per frame, in order.
using Gesture = std::vector<Touch>;

// Down and up again on the same point: a click on whatever takes it there.
Gesture Tap(glm::vec2 at);
// Down on `from`, over `to` in the next frame, up there in the one after: the
// pointer enters the widget it comes over, which is where it lets go.
Gesture Drag(glm::vec2 from, glm::vec2 to);

void Apply(const Touch& touch, engine::Input& input);

}  // namespace autoplay
