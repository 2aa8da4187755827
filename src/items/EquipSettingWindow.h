#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/ui/text.h"

class CombiWindow;
class EquipItemSlot;

// The detail window of one piece: its bonus, a button to equip it and one to
// open the combination window for its type and star.
class EquipSettingWindow : public engine::Component {
  public:
    static inline engine::SingleInstance<EquipSettingWindow> current;

    engine::Handle<engine::GameObject> EquipObjectWindow;
    int m_selectType = 0;
    int m_selectData = 0;
    engine::Handle<engine::ui::Text> ContentsText;
    engine::Handle<EquipItemSlot> EquipObjectSlot;
    engine::Handle<CombiWindow> CombWindow;

    void awake() override;

    void OnActiveClick(int type, int data);
    void OnEquipClick();
    void OnCombWindowClick();
};
