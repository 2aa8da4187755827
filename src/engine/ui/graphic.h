#pragma once

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine::ui {

class RectTransform;

// Something the window draws in its object's rect: the base of texts and
// images. Drawn while the component is enabled and its object active in the
// hierarchy. The colour is the widget's own; the tint belongs to the control
// that uses the graphic (a button greys it while not interactable), so game
// code setting a colour and a control setting its state never undo each other.
class Graphic : public Component {
  public:
    glm::vec4 colour() const { return colour_; }
    // Components are clamped to 0..1.
    void setColour(glm::vec4 colour);
    // Keeps red, green and blue.
    void setAlpha(float alpha);
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 tint);
    // What the window draws with: the colour times the tint.
    glm::vec4 drawnColour() const { return colour_ * tint_; }

    // Whether the pointer can hit this graphic; a graphic that cannot lets the
    // pointer through to what lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;

  protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) { markAsGraphic(); }

  private:
    glm::vec4 colour_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_;
};

}  // namespace engine::ui
