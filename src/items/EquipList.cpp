/*
 * Rebuilds the widgets of one equipment type from the store: old widgets go, the cells are sorted
 * in the store itself, then each filled cell gets a widget.
 */
#include "items/EquipList.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game_data/PlayDataManager.h"
#include "items/EquipItemSlot.h"

namespace {

// Has to match the cell count the store's list operations use.
constexpr int kEquipCells = 60;

}  // namespace

// Pieces of equal value cannot be told apart, so only the first one of the
// equipped value carries the mark.
void EquipList::OnRefresh(int type) {
    auto* holder = ContantsList.get();
    if (holder == nullptr) {
        return;
    }
    RemoveEquipItemSlots(*holder);
    auto* store = PlayDataManager::current.get();
    if (store == nullptr || ItemSlotTemplate == nullptr) {
        return;
    }
    const int equipped = store->GetEquipSlot(type);
    // Rewrites the cells highest value first, with the empty ones last.
    store->Sorting(type);
    bool marked = false;
    for (int cell = 0; cell < kEquipCells; ++cell) {
        const int value = store->GetEquipItem(type, cell);
        if (value == 0) {
            continue;
        }
        auto* piece = scene()
                          .instantiate(*ItemSlotTemplate, holder->transform())
                          .getComponentInChildren<EquipItemSlot>(true);
        if (piece == nullptr) {
            continue;
        }
        piece->OnRefresh(type, value);
        // With 7 equipped and cells 9, 7, 7, the second widget is marked and the third is not.
        if (value == equipped && !marked) {
            piece->SetEquip();
            marked = true;
        }
    }
}
