/*
 * Turns pointer, scroll and key events into the state a frame reads. Every event goes through
 * feed, which applies it at once between frames and queues it while a frame runs. beginFrame
 * applies that queue, and endFrame clears what belongs to one frame; the pointer's position and
 * the held pointer and keys carry over.
 */
#include "engine/input.h"

namespace engine {

void Input::pressPointer(glm::vec2 position) { feed({EventKind::PressPointer, position}); }

void Input::movePointer(glm::vec2 position) { feed({EventKind::MovePointer, position}); }

void Input::releasePointer(glm::vec2 position) { feed({EventKind::ReleasePointer, position}); }

void Input::scroll(glm::vec2 delta) { feed({EventKind::Scroll, delta}); }

void Input::pressKey(Key key) { feed({EventKind::PressKey, glm::vec2(0.0f), key}); }

void Input::releaseKey(Key key) { feed({EventKind::ReleaseKey, glm::vec2(0.0f), key}); }

void Input::feed(const Event& event) {
    if (inFrame_) {
        forNextFrame_.push_back(event);
        return;
    }
    apply(event);
}

void Input::apply(const Event& event) {
    switch (event.kind) {
        case EventKind::PressPointer:
            pointer_ = event.position;
            held_ = true;
            pressedThisFrame_ = true;
            steps_.push_back({PointerAction::Press, pointer_, held_});
            break;
        case EventKind::MovePointer:
            pointer_ = event.position;
            steps_.push_back({PointerAction::Move, pointer_, held_});
            break;
        case EventKind::ReleasePointer:
            pointer_ = event.position;
            // A release of nothing held is only a move.
            steps_.push_back({held_ ? PointerAction::Release : PointerAction::Move, pointer_, false});
            if (held_) {
                releasedThisFrame_ = true;
            }
            held_ = false;
            break;
        case EventKind::Scroll:
            // Here position carries a delta, and deltas add up: 10 and then 5 in one frame read as
            // 15.
            scroll_ += event.position;
            break;
        case EventKind::PressKey:
            // A repeated press of a key already held is not a new press.
            if (!keysHeld_[index(event.key)]) {
                keysPressed_[index(event.key)] = true;
            }
            keysHeld_[index(event.key)] = true;
            break;
        case EventKind::ReleaseKey:
            // keysPressed_ is left alone, so a key pressed and released between two frames still
            // counts as pressed in the next.
            keysHeld_[index(event.key)] = false;
            break;
    }
}

void Input::beginFrame() {
    // With the flag already set, the loop must call apply: feed would put each event straight back
    // in the queue.
    inFrame_ = true;
    std::vector<Event> waiting;
    waiting.swap(forNextFrame_);
    for (const Event& event : waiting) {
        apply(event);
    }
}

void Input::endFrame() {
    inFrame_ = false;
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    steps_.clear();
    scroll_ = glm::vec2(0.0f);
    keysPressed_.fill(false);
}

}  // namespace engine
