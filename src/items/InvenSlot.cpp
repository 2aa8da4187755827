/*
 * Draws one slot from the level it is given and reports presses and pointer entry with its own
 * index. SetSlotIndex has to run before those events, or they carry index 0.
 */
#include "items/InvenSlot.h"

#include <string>

#include "audio/ObjSoundPlayer.h"
#include "game_data/ImageManager.h"

void InvenSlot::SetSlotIndex(int slotindex) { m_slotindex = slotindex; }

void InvenSlot::ImageSetting(int index) {
    auto* image = ItemImage.get();
    auto* label = LevelTxt.get();
    // Full opacity comes back on each redraw, so ItemInven dims a dragged slot again after its
    // refresh.
    OnDeselected();
    if (index == 0) {
        if (label != nullptr) label->setText("");
        if (image != nullptr) image->gameObject().hide();
        return;
    }
    if (image != nullptr) {
        auto* images = ImageManager::current.get();
        image->setPicture(images != nullptr ? images->GetItemImage(index) : nullptr);
        image->gameObject().show();
    }
    if (label != nullptr) label->setText("LV." + std::to_string(index));
}

void InvenSlot::OnSelecting() {
    if (auto* image = ItemImage.get()) {
        // Only the alpha drops; the picture keeps its colours.
        image->setColour({1.0f, 1.0f, 1.0f, kDraggedAlpha});
    }
}

void InvenSlot::OnDeselected() {
    if (auto* image = ItemImage.get()) {
        image->setColour({1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void InvenSlot::OnClick() {
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::BUTTON1, 1.0f);
    Pressed.invoke(m_slotindex);
}

void InvenSlot::OnEnter() { Entered.invoke(m_slotindex); }
