/*
 * Keeps a control's flags and the tint of its graphic in step. Each setter and handler changes the
 * state first and then calls refreshTint, which derives one colour from the result: disabled wins
 * over pressed, pressed over normal.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) {
        // Otherwise a control switched off while held would show as pressed once it is switched on
        // again.
        pressed_ = false;
    }
    refreshTint();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    target_ = Handle<Graphic>(graphic);
    refreshTint();
}

void Selectable::setColours(const SelectableColours& colours) {
    colours_ = colours;
    refreshTint();
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!interactable_) {
        return;
    }
    pressed_ = true;
    refreshTint();
}

void Selectable::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    refreshTint();
}

// A control hidden while held would otherwise stay pressed: its release goes nowhere.
void Selectable::onDisable() {
    pressed_ = false;
    refreshTint();
}

void Selectable::refreshTint() {
    Graphic* graphic = target_.get();
    if (graphic == nullptr) {
        return;
    }
    if (!interactable_) {
        graphic->setTint(colours_.disabled);
    } else if (pressed_) {
        graphic->setTint(colours_.pressed);
    } else {
        graphic->setTint(colours_.normal);
    }
}

}  // namespace engine::ui
