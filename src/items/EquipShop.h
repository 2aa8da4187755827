#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/single_instance.h"

// The draw shop: one piece for 100 gems or ten for 900, per type, drawn from
// a fixed star table. What was drawn shows in the result panel.
class EquipShop : public engine::Component {
  public:
    static constexpr int kOnePrice = 100;
    static constexpr int kTenPrice = 900;
    static constexpr int kTenCount = 10;

    static inline engine::SingleInstance<EquipShop> current;

    // The result panel (not the stage's ResultWindow component).
    engine::Handle<engine::GameObject> ResultWindow;
    // Parent of the result widgets.
    engine::Handle<engine::GameObject> ResultItemTrans;
    // One result widget: an EquipItemSlot at its root or below.
    engine::TemplateRef ResultItemTemplate;

    void awake() override;

    void OnClickOne(int type);
    void OnClickTen(int type);
    // Rolls a drawn equipment value (a value, not a star).
    int GetItemStar();
    int GetStarToItem(int star);
    bool OpenItemGet(int type, int ResultItemIndex);
    void OpenItemGetArray(int type, const std::vector<std::int32_t>& ItemArray);

  private:
    void ClearResults();
    void AddResult(int type, int value);
    void SpendGems(int price);
};
