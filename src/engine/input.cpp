#include "engine/input.h"

namespace engine {

void Input::pressPointer(glm::vec2 position) {
    pointer_ = position;
    held_ = true;
    pressedThisFrame_ = true;
}

void Input::movePointer(glm::vec2 position) { pointer_ = position; }

void Input::releasePointer(glm::vec2 position) {
    pointer_ = position;
    if (held_) {
        releasedThisFrame_ = true;
    }
    held_ = false;
}

void Input::pressKey(Key key) {
    if (!keysHeld_[index(key)]) {
        keysPressed_[index(key)] = true;
    }
    keysHeld_[index(key)] = true;
}

void Input::releaseKey(Key key) { keysHeld_[index(key)] = false; }

void Input::endFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    keysPressed_.fill(false);
}

}  // namespace engine
