#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"

// Placeholder until the ball inventory is built: the operations the battle calls, without effect.
class ItemInven : public engine::Component {
  public:
    static inline engine::SingleInstance<ItemInven> current;

    void AddItem(int level);
    void DeleteItem(int level);
};
