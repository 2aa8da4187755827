#pragma once

#include "engine/component.h"
#include "engine/handle.h"

// On a window opened over another: `Cover` is shown exactly while this window is, so nothing of
// the window beneath (its text, its close button) peeks out round the edges or takes a tap.
class WindowCover : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Cover;

    void onEnable() override;
    void onDisable() override;
};
