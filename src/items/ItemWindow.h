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
    void start() override;

    std::string GetItemName(int index);
    void BuyClick(int index);
};
