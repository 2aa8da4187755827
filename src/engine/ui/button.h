#pragma once

#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// Announces a click: a press released over the button while it is interactable.
class Button final : public Selectable, public PointerClickHandler {
  public:
    Event<> onClick;

    void onPointerClick(const PointerEvent& event) override;
};

}  // namespace engine::ui
