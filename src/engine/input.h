#pragma once

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class Key { Escape, Space, Count };

// What the player did since the last frame. The window (or a test) feeds it
// before a frame; the frame reads it; the frame's end clears the "this frame" parts.
// What is fed while a frame runs (a routine acting as a player) would be wiped
// by that frame's end unseen, so it is kept for the next frame instead.
// Pointer positions are in canvas units: 720 x 1280, origin bottom left, y up.
// The pointer's presses, moves and releases of a frame are also kept in the order
// they came, so a quick drag whose press, move and release all arrive between two
// frames is routed as a drag, not as one tap where it ended.
class Input {
  public:
    enum class PointerAction { Press, Move, Release };
    // One pointer event as it came, with whether the pointer was held after it.
    struct PointerStep {
        PointerAction action = PointerAction::Move;
        glm::vec2 position{0.0f};
        bool heldAfter = false;
    };

    void pressPointer(glm::vec2 position);
    void movePointer(glm::vec2 position);
    void releasePointer(glm::vec2 position);
    // The wheel or a two-finger swipe: canvas units, +y scrolls the content up.
    void scroll(glm::vec2 delta);
    void pressKey(Key key);
    void releaseKey(Key key);

    glm::vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
    // In arrival order; empty in a frame the pointer did nothing.
    const std::vector<PointerStep>& pointerStepsThisFrame() const { return steps_; }
    glm::vec2 scrollThisFrame() const { return scroll_; }
    bool keyPressedThisFrame(Key key) const { return keysPressed_[index(key)]; }

    // Called by the frame loop around each frame.
    void beginFrame();
    void endFrame();

  private:
    enum class EventKind { PressPointer, MovePointer, ReleasePointer, Scroll, PressKey, ReleaseKey };
    struct Event {
        EventKind kind;
        glm::vec2 position{0.0f};
        Key key = Key::Escape;
    };
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    void apply(const Event& event);
    void feed(const Event& event);

    glm::vec2 pointer_{0.0f};
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    std::vector<PointerStep> steps_;
    glm::vec2 scroll_{0.0f};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysHeld_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysPressed_{};
    bool inFrame_ = false;
    std::vector<Event> forNextFrame_;
};

}  // namespace engine
