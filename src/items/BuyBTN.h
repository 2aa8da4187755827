#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One button of the item shop. A click goes by message to whoever created
// the button, which answers "BuyClick" with the kind sold here.
class BuyBTN : public engine::Component {
  public:
    engine::Handle<engine::ui::Image> BtnImage;
    engine::Handle<engine::ui::Text> NameText;
    engine::Handle<engine::ui::Text> PriceText;
    // How many of the kind the player holds, as "x3".
    engine::Handle<engine::ui::Text> CountText;
    int m_slotindex = 0;
    engine::Handle<engine::GameObject> m_Creater;

    void Setting(int slotindex, engine::PictureRef picture, const std::string& Name, int Price);
    void SetCreater(engine::GameObject& creater);
    void OnClick();
    void ShowCount(int count);
    void PopCount();
};
