#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

// One ball slot of the strip. It sits on the slot's pointer-catching
// background, so an empty slot (whose ball image is hidden) still takes the
// press and the pointer coming over it.
class InvenSlot : public engine::Component,
                  public engine::ui::PointerDownHandler,
                  public engine::ui::PointerEnterHandler,
                  public engine::ui::PointerUpHandler {
  public:
    static constexpr float kDraggedAlpha = 0.5f;

    engine::Handle<engine::ui::Image> ItemImage;
    int m_slotindex = 0;
    engine::Handle<engine::ui::Text> LevelTxt;
    // The press on the slot, the pointer coming over it and the end of the
    // press begun on it, with the slot's index: a drag from press to drop
    // arrives through these alone. The inventory that shows the slot listens.
    engine::Event<int> Pressed;
    engine::Event<int> Entered;
    engine::Event<int> Released;
    // The slot went out of sight (its panel closed): a drag begun on it has lost its release.
    engine::Event<int> Hidden;

    void SetSlotIndex(int slotindex);
    void ImageSetting(int index);
    void OnSelecting();
    void OnDeselected();
    void OnClick();
    void OnEnter();

    void onPointerDown(const engine::ui::PointerEvent& /*event*/) override { OnClick(); }
    void onPointerEnter(const engine::ui::PointerEvent& /*event*/) override { OnEnter(); }
    void onPointerUp(const engine::ui::PointerEvent& /*event*/) override { Released.invoke(m_slotindex); }
    void onDisable() override { Hidden.invoke(m_slotindex); }
};
