#include "autoplay/Gesture.h"

#include <glm/common.hpp>

#include "engine/input.h"

namespace autoplay {

namespace {

// A quick flick: one frame on the way, already over the target. Every frame
// with the finger down costs the pointer routing a look at the whole screen.
constexpr int kDragFrames = 1;

}  // namespace

Gesture Tap(glm::vec2 at) { return {{Touch::Kind::Press, at}, {Touch::Kind::Release, at}}; }

Gesture Drag(glm::vec2 from, glm::vec2 to) {
    Gesture gesture{{Touch::Kind::Press, from}};
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        const float along = static_cast<float>(frame) / static_cast<float>(kDragFrames);
        gesture.push_back({Touch::Kind::Move, glm::mix(from, to, along)});
    }
    gesture.push_back({Touch::Kind::Release, to});
    return gesture;
}

void Apply(const Touch& touch, engine::Input& input) {
    switch (touch.kind) {
        case Touch::Kind::Press:
            input.pressPointer(touch.point);
            return;
        case Touch::Kind::Move:
            input.movePointer(touch.point);
            return;
        case Touch::Kind::Release:
            input.releasePointer(touch.point);
            return;
    }
}

}  // namespace autoplay
