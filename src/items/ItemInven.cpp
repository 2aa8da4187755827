#include "items/ItemInven.h"

#include <cstddef>

#include "audio/ObjSoundPlayer.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"
#include "game_data/ImageManager.h"
#include "game_data/PlayDataManager.h"
#include "items/InvenSlot.h"
#include "screens/Pop.h"

namespace {

constexpr int kNoSlot = -1;
constexpr int kStoragePanels = 2;

void Play(SOUNDNAME sound) { ObjSoundPlayer::PlayOnCurrent(sound, 1.0f); }

void SetShown(const engine::Handle<engine::GameObject>& handle, bool shown) {
    if (auto* object = handle.get()) {
        object->setActive(shown);
    }
}

}  // namespace

// A duplicate still shows its own slots; only the calls through current go to the first.
void ItemInven::awake() {
    current.claim(*this, "Not single ItemInven");
    OnRefresh();
}

void ItemInven::update() {
    ForgetPanelsClosedElsewhere();
    if (Firstselect == kNoSlot) {
        return;
    }
    SetMouseSpriteVisible(true);
    const engine::Input& input = runtime().input();
    if (auto* sprite = MouseSprite.get()) {
        if (auto* rect = sprite->rectTransform()) {
            rect->setCanvasPosition(input.pointerPosition());
        }
    }
}

void ItemInven::OnRefresh() {
    auto* store = PlayDataManager::current.get();
    // The mirror is rebuilt to the length of slotlist, which is also the range HasSlot accepts;
    // without a store each slot reads as empty.
    ItemIndexList.clear();
    for (std::size_t i = 0; i < slotlist.size(); ++i) {
        const int slot = static_cast<int>(i);
        if (auto* view = slotlist[i].get()) {
            view->SetSlotIndex(slot);
        }
        ItemIndexList.push_back(store != nullptr ? store->GetItemBallInven(slot) : 0);
    }
    for (std::size_t i = 0; i < slotlist.size(); ++i) {
        if (auto* view = slotlist[i].get()) {
            view->ImageSetting(ItemIndexList[i]);
        }
    }
    // A ball can arrive from the stage loop in the middle of a drag; the dragged slot stays dimmed.
    if (HasSlot(Firstselect)) {
        if (auto* view = slotlist[static_cast<std::size_t>(Firstselect)].get()) {
            view->OnSelecting();
        }
    }
}

// Scans the mirror from slot 0, so the attack slots fill before storage: levels 3, 0, 5, 0 give
// slot 1. kNoSlot means that no slot is empty.
int ItemInven::InvenMaxCheck() {
    for (std::size_t i = 0; i < ItemIndexList.size(); ++i) {
        if (ItemIndexList[i] == 0) {
            return static_cast<int>(i);
        }
    }
    return kNoSlot;
}

void ItemInven::AddItem(int index) {
    const int slot = InvenMaxCheck();
    if (slot == kNoSlot) {
        return;
    }
    if (auto* store = PlayDataManager::current.get()) {
        store->SetItemBallInven(slot, index);
    }
    ItemIndexList[static_cast<std::size_t>(slot)] = index;
    OnRefresh();
}

// Takes a level, not a slot number, and empties each slot holding it: with index 2, levels 2, 5, 2
// become 0, 5, 0.
void ItemInven::DeleteItem(int index) {
    auto* store = PlayDataManager::current.get();
    for (std::size_t i = 0; i < ItemIndexList.size(); ++i) {
        if (ItemIndexList[i] != index) {
            continue;
        }
        if (store != nullptr) {
            store->SetItemBallInven(static_cast<int>(i), 0);
        }
        ItemIndexList[i] = 0;
    }
    OnRefresh();
}

void ItemInven::SelectSlot(int slot) {
    // A drag in progress blocks a second one, so the source stays fixed until EndDrag.
    if (Firstselect != kNoSlot || !HasSlot(slot)) {
        return;
    }
    const int level = ItemIndexList[static_cast<std::size_t>(slot)];
    if (level == 0) {
        return;
    }
    Firstselect = slot;
    if (auto* view = slotlist[static_cast<std::size_t>(slot)].get()) {
        view->OnSelecting();
    }
    auto* sprite = MouseSprite.get();
    auto* images = ImageManager::current.get();
    if (sprite != nullptr && images != nullptr) {
        sprite->setPicture(images->GetItemImage(level));
    }
}

// The slot entered last stays the target until another is entered or EndDrag resets it.
void ItemInven::SelectSlotEnter(int slot) { m_SelectSlot = slot; }

void ItemInven::OnOpenInvenClick() {
    if (openStep > 1) {
        OnCloseInvenClick();
        return;
    }
    Play(SOUNDNAME::BUTTON1);
    if (openStep < static_cast<int>(InvenSlotList.size())) {
        SetShown(InvenSlotList[static_cast<std::size_t>(openStep)], true);
    }
    ++openStep;
    SetShown(OpenBtnMask, true);
}

void ItemInven::OnCloseInvenClick() {
    Play(SOUNDNAME::BUTTON3);
    for (int panel = 0; panel < kStoragePanels && panel < static_cast<int>(InvenSlotList.size()); ++panel) {
        SetShown(InvenSlotList[static_cast<std::size_t>(panel)], false);
    }
    openStep = 0;
    SetShown(OpenBtnMask, false);
}

// The back key hides the open panels without the open button: its next press
// must open the first panel again, not the second, and its mask must go.
void ItemInven::ForgetPanelsClosedElsewhere() {
    if (openStep == 0 || InvenSlotList.empty()) {
        return;
    }
    for (const auto& panel : InvenSlotList) {
        // One panel still active is enough to keep the step; a panel that no longer exists counts
        // as closed.
        if (panel.exists() && panel->activeSelf()) {
            return;
        }
    }
    openStep = 0;
    SetShown(OpenBtnMask, false);
}

bool ItemInven::HasSlot(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < ItemIndexList.size();
}

// Merge and swap read and write the store directly; the refresh that ends the
// drag rebuilds the mirror from it.
void ItemInven::Drop(int source, int target) {
    if (target == kNoSlot || target == source || !HasSlot(source) || !HasSlot(target)) {
        return;
    }
    // DeleteItem may have emptied the dragged slot since the press; merging two
    // empty slots would make a ball out of nothing.
    if (ItemIndexList[static_cast<std::size_t>(source)] == 0) {
        return;
    }
    auto* store = PlayDataManager::current.get();
    if (store == nullptr) {
        return;
    }
    if (ItemIndexList[static_cast<std::size_t>(source)] == ItemIndexList[static_cast<std::size_t>(target)]) {
        Play(SOUNDNAME::BUTTON2);
        store->AddItemBallInven(target);
        store->SetItemBallInven(source, 0);
        PopLevel(target);
        return;
    }
    Play(SOUNDNAME::BUTTON3);
    const int targetLevel = store->GetItemBallInven(target);
    store->SetItemBallInven(target, store->GetItemBallInven(source));
    store->SetItemBallInven(source, targetLevel);
    BallsSwapped.invoke(source, target);
}

void ItemInven::ReleaseSlot() {
    if (Firstselect == kNoSlot) {
        return;
    }
    Drop(Firstselect, m_SelectSlot);
    EndDrag();
}

// Nothing was stored, so the slots need no refresh from the store (which may
// already be gone when the scene is taken down): the dragged slot only lights up again.
void ItemInven::ForgetHiddenSlot(int slot) {
    if (Firstselect == kNoSlot || slot != Firstselect) {
        return;
    }
    if (auto* view = slotlist[static_cast<std::size_t>(slot)].get()) {
        view->OnDeselected();
    }
    Firstselect = kNoSlot;
    m_SelectSlot = kNoSlot;
    SetMouseSpriteVisible(false);
}

// A merge shows on the slot that holds the new ball.
void ItemInven::PopLevel(int slot) {
    auto* view = slotlist[static_cast<std::size_t>(slot)].get();
    auto* level = view != nullptr ? view->LevelTxt.get() : nullptr;
    if (auto* pop = level != nullptr ? level->getComponent<Pop>() : nullptr) {
        pop->Play();
    }
}

void ItemInven::EndDrag() {
    // Firstselect is cleared before OnRefresh, which would otherwise dim the source slot again.
    Firstselect = kNoSlot;
    m_SelectSlot = kNoSlot;
    OnRefresh();
    SetMouseSpriteVisible(false);
}

void ItemInven::SetMouseSpriteVisible(bool visible) {
    if (auto* sprite = MouseSprite.get()) {
        sprite->gameObject().setActive(visible);
    }
}
