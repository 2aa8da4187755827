/*
 * Passes pointer clicks on to onClick while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::onPointerClick(const PointerEvent&) {
    if (!interactable()) {
        return;
    }
    onClick.invoke();
}

}  // namespace engine::ui
