#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/ui/image.h"

class InvenSlot;

// The strip of ball slots: slots 0 to 7 are the attack slots the hero throws
// from, the rest storage on two panels. Dragging a ball onto another slot
// merges equal levels and swaps anything else. The progress store holds the
// levels; ItemIndexList only mirrors them between refreshes.
class ItemInven : public engine::Component {
  public:
    static inline engine::SingleInstance<ItemInven> current;

    std::vector<engine::Handle<InvenSlot>> slotlist;
    std::vector<std::int32_t> ItemIndexList;
    engine::Handle<engine::ui::Image> MouseSprite;
    int Firstselect = -1;
    int m_SelectSlot = -1;
    // Two slots traded their balls (source, target); the hero swaps their attack timers.
    engine::Event<int, int> BallsSwapped;
    std::vector<engine::Handle<engine::GameObject>> InvenSlotList;
    engine::Handle<engine::GameObject> OpenBtnMask;
    int openStep = 0;

    void awake() override;
    void update() override;

    void OnRefresh();
    int InvenMaxCheck();
    void AddItem(int index);
    void DeleteItem(int index);
    void SelectSlot(int slot);
    void SelectSlotEnter(int slot);
    // The press that began the drag ended: the ball lands on the slot last entered.
    void ReleaseSlot();
    // A slot went out of sight; when the drag began on it, the drag ends without a drop.
    void ForgetHiddenSlot(int slot);
    void OnOpenInvenClick();
    // The storage's close button: both panels go, as on the open button's third press.
    void OnCloseInvenClick();

  private:
    void ForgetPanelsClosedElsewhere();
    bool HasSlot(int slot) const;
    void Drop(int source, int target);
    void EndDrag();
    void PopLevel(int slot);
    void SetMouseSpriteVisible(bool visible);
};
