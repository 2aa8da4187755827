#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"

// The potion panel. The stage transition pauses its refill gauges and potion
// timers while the arena is swapped.
class PositonBtn : public engine::Component {
  public:
    static inline engine::SingleInstance<PositonBtn> current;

    bool IsStop = false;

    void awake() override;
    void SetStop(bool _isStop);
};
