#pragma once

#include "audio/SOUNDNAME.h"
#include "engine/component.h"

// Makes its object sound when it becomes active: once, or repeatedly while it stays active.
class ObjPlay : public engine::Component {
  public:
    bool Repeating = false;
    float RepeatTime = 2.0f;
    float StartTime = 0.0f;
    SOUNDNAME soundtype = SOUNDNAME::NONE;

    void onEnable() override;
    void onDisable() override;

    void RepeatSound();

  private:
    engine::TimerId repeat_ = 0;
};
