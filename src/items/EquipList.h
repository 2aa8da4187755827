#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"

// The owned pieces of one equipment type, best first, one widget each.
class EquipList : public engine::Component {
  public:
    // Parent of the piece widgets.
    engine::Handle<engine::GameObject> ContantsList;
    // One piece widget: an EquipItemSlot at its root or below.
    engine::TemplateRef ItemSlotTemplate;

    void OnRefresh(int type);
};
