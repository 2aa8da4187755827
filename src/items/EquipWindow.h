#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/ui/text.h"

class EquipItemSlot;
class EquipList;

// The equipment screen: one list per type, the equipped row and a bonus
// line per type. It redraws itself whenever it is shown.
class EquipWindow : public engine::Component {
  public:
    static inline engine::SingleInstance<EquipWindow> current;

    // Element i lists type i.
    std::vector<engine::Handle<EquipList>> EquipArray;
    // Element i shows the equipped piece of type i.
    std::vector<engine::Handle<EquipItemSlot>> EquipingSlot;
    engine::Handle<engine::ui::Text> StateText;

    void awake() override;
    void onEnable() override;

    void OnRefresh();
    void EquipRefresh();
};
