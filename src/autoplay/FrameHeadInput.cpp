/*
 * Feed attaches a component and sets its touch before start() runs, which applies the touch and
 * removes the component.
 */
#include "autoplay/FrameHeadInput.h"

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

void FrameHeadInput::start() {
    autoplay::Apply(touch, runtime().input());
    scene().destroy(*this);
}

void FrameHeadInput::Feed(engine::GameObject& body, const autoplay::Touch& touch) {
    body.addComponent<FrameHeadInput>().touch = touch;
}
