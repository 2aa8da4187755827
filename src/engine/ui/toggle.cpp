/*
 * Flips an on/off state on clicks and makes the checkmark's enabled flag follow it, updating the
 * graphic before listeners hear of the change.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

void Toggle::setIsOn(bool on) {
    // Also ends the recursion when a listener sets the same state again.
    if (on == isOn_) {
        return;
    }
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::setCheckmark(Graphic* graphic) {
    checkmark_ = Handle<Graphic>(graphic);
    showCheckmark();
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!interactable()) {
        return;
    }
    setIsOn(!isOn_);
}

void Toggle::showCheckmark() {
    if (Graphic* graphic = checkmark_.get()) {
        graphic->setEnabled(isOn_);
    }
}

}  // namespace engine::ui
