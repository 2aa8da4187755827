#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"

class ItemInven;

// The item shop: ten buttons selling one item of kind i for i gold. The
// buttons talk back by the message "BuyClick", so the button template knows
// nothing of the shop.
class ItemWindow : public engine::Component {
  public:
    static constexpr int kItemKinds = 10;

    engine::TemplateRef BuyBtnTemplate;
    engine::Handle<engine::GameObject> ParTrans;
    engine::Handle<ItemInven> InvenWindow;

    void awake() override;
    void onEnable() override;
    void start() override;

    std::string GetItemName(int index);
    void BuyClick(int index);

  private:
    // Each button shows how many of its kind the player holds; the cats spend them meanwhile.
    void ShowCounts();
    void ShowBought(int index);
};
