/*
 * Redraws the equipment screen from the store each time it is enabled or a change calls OnRefresh.
 * The lists come first, then the equipped row and the text that sums up its bonuses.
 */
#include "items/EquipWindow.h"

#include <cstddef>
#include <string>

#include "game_data/PlayDataManager.h"
#include "items/EquipItemSlot.h"
#include "items/EquipList.h"

void EquipWindow::awake() { current.claim(*this, "Not Single EquipWindow"); }

void EquipWindow::onEnable() { OnRefresh(); }

void EquipWindow::OnRefresh() {
    // The position in the array is the equipment type.
    for (std::size_t type = 0; type < EquipArray.size(); ++type) {
        if (auto* list = EquipArray[type].get()) {
            list->OnRefresh(static_cast<int>(type));
        }
    }
    EquipRefresh();
}

// A type with nothing equipped shows value 0: no stars and a bonus of 0%.
void EquipWindow::EquipRefresh() {
    auto* store = PlayDataManager::current.get();
    std::string summary;
    for (std::size_t slot = 0; slot < EquipingSlot.size(); ++slot) {
        const int type = static_cast<int>(slot);
        const int value = store != nullptr ? store->GetEquipSlot(type) : 0;
        if (auto* piece = EquipingSlot[slot].get()) {
            piece->OnRefresh(type, value);
        }
        if (store != nullptr) {
            summary += store->GetEquipStateString(type, value);
        }
        // Added even when a type has no text, so each bonus stays on the line of its type.
        summary += "\n";
    }
    if (auto* text = StateText.get()) {
        text->setText(summary);
    }
}
