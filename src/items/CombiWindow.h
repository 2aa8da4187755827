#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/button.h"

class EquipItemSlot;

// Four pieces of one type and star become one piece of the next star. The
// window shows the pieces that would go and offers the combine button only
// while four of them exist.
class CombiWindow : public engine::Component {
  public:
    std::vector<engine::Handle<EquipItemSlot>> CombiItemList;
    engine::Handle<engine::ui::Button> CombBtn;
    int m_SelectType = 0;
    int m_SelectStar = 0;

    void OnCombiRefresh(int type, int star);
    void OnCombiClick();

  private:
    void ShowCombineButton(bool shown);
    void HidePieces();
};
