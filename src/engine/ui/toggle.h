#pragma once

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Graphic;

// An on/off switch: a click flips it. Its checkmark graphic is drawn exactly while it is on.
class Toggle final : public Selectable, public PointerClickHandler {
  public:
    // Called with the new state whenever it changes with notice.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Announces the change through onValueChanged; setting the state it already has announces nothing.
    void setIsOn(bool on);
    // For code that restores a stored state and must not hear it back.
    void setIsOnWithoutNotify(bool on);

    Graphic* checkmark() const { return checkmark_.get(); }
    void setCheckmark(Graphic* graphic);

    void onPointerClick(const PointerEvent& event) override;

  private:
    void showCheckmark();

    Handle<Graphic> checkmark_;
    bool isOn_ = true;
};

}  // namespace engine::ui
