#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One piece of equipment on screen: its stars, picture and name. The same
// widget serves the lists, the result panel, the equipped row, the detail
// window and the combination window.
class EquipItemSlot : public engine::Component {
  public:
    // The first n are shown for a piece of n stars.
    std::vector<engine::Handle<engine::GameObject>> StarImage;
    engine::Handle<engine::ui::Text> ItemText;
    engine::Handle<engine::ui::Image> ItemImage;
    int m_type = 0;
    int m_data = 0;
    // A tap on the piece (its type and value); the detail window opens for it.
    engine::Event<int, int> Chosen;

    void OnRefresh(int type, int data);
    void StarSetting(int StarCount);
    void SetEquip();
    void OnClick();
};

// Removes every widget under `parent`. They are hidden at once as well:
// destruction waits for the end of the frame, and until then a layout would
// still give them places.
void RemoveEquipItemSlots(engine::GameObject& parent);
