#include "autoplay/Gesture.h"

#include "engine/input.h"

namespace autoplay {

Gesture Tap(glm::vec2 at) { return {{Touch::Kind::Press, at}, {Touch::Kind::Release, at}}; }

// A quick flick, already over the target in its second frame: every frame
// with the finger down costs the pointer routing a look at the whole screen.
Gesture Drag(glm::vec2 from, glm::vec2 to) {
    return {{Touch::Kind::Press, from}, {Touch::Kind::Move, to}, {Touch::Kind::Release, to}};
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
