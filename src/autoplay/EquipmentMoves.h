#pragma once

#include <array>
#include <optional>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/Move.h"
#include "autoplay/ScreenLook.h"

namespace engine {
class GameObject;
}

namespace autoplay {

// Draws, equips and combines equipment through the draw shop, the equipment
// screen, the detail window and the combination window, one tap at a time,
// and puts each window away once it has done what it opened it for.
class EquipmentDesk {
  public:
    // The next step, or nothing when equipment needs nothing and none of its windows is open.
    std::optional<Move> Next(ScreenLook& look);
    // A tap on the close button of the topmost equipment window that is open.
    std::optional<Move> CloseTopWindow(ScreenLook& look);
    bool AnyWindowOpen() const;

  private:
    std::array<engine::GameObject*, 5> WindowsTopFirst() const;
    // What the player owns, read again after each of its own draws, equips and
    // combinations: reading sixty cells of four types at every look would cost
    // more than the rest of the look together.
    const std::vector<EquipTypeView>& Owned();

    std::vector<EquipTypeView> owned_;
    bool stale_ = true;
};

}  // namespace autoplay
