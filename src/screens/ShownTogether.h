#pragma once

#include "engine/component.h"
#include "engine/handle.h"

// `Companion` is shown exactly while this object is: the sheet under a window opened over a
// larger one, so nothing of the window beneath peeks out or takes a tap; the header of a panel
// whose own layout would place it among its cells.
class ShownTogether : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Companion;

    void onEnable() override;
    void onDisable() override;
};
