#pragma once

#include <glm/vec4.hpp>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class Graphic;

// The tints a control gives its graphic in each state.
struct SelectableColours {
    glm::vec4 normal{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// The base of the controls the player works (buttons, toggles, sliders): an
// interactable flag, which the game also reads as state (a potion runs while
// its button is not interactable), and the tint of the graphic that shows it.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    Graphic* targetGraphic() const { return target_.get(); }
    void setTargetGraphic(Graphic* graphic);
    const SelectableColours& colours() const { return colours_; }
    void setColours(const SelectableColours& colours);

    // Held down by the pointer right now.
    bool isPressed() const { return pressed_; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;

  protected:
    Selectable() = default;

  private:
    void refreshTint();

    Handle<Graphic> target_;
    SelectableColours colours_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine::ui
