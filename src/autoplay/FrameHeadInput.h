#pragma once

#include "autoplay/Gesture.h"
#include "engine/component.h"

namespace engine {
class GameObject;
}

// Hands one touch to the input at the head of the next frame, before the
// pointer routing, which is where a window feeds a real finger's events.
// Input fed from inside a frame would not do: the frame's end forgets its
// presses and releases before the next routing could see them. Only a
// component's first start runs at the head of a frame, so every touch is a
// fresh component that removes itself once it has fed its touch.
class FrameHeadInput final : public engine::Component {
  public:
    autoplay::Touch touch;

    void start() override;

    static void Feed(engine::GameObject& body, const autoplay::Touch& touch);
};
