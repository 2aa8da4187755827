/*
 * Shows one piece in detail and acts on it. OnActiveClick records the type and value, and the
 * equip and combination buttons work on that record, so it has to run before them. Equipping
 * writes the value to the store and then has the equipment screen redraw from it.
 */
#include "items/EquipSettingWindow.h"

#include "engine/game_object.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"
#include "items/CombiWindow.h"
#include "items/EquipItemSlot.h"
#include "items/EquipWindow.h"

void EquipSettingWindow::awake() { current.claim(*this, "Not Single EquipSettingWindow"); }

void EquipSettingWindow::OnActiveClick(int type, int data) {
    m_selectType = type;
    m_selectData = data;
    if (auto* slot = EquipObjectSlot.get()) {
        slot->OnRefresh(type, data);
    }
    if (auto* text = ContentsText.get()) {
        auto* store = PlayDataManager::current.get();
        text->setText(store != nullptr ? store->GetEquipStateString(type, data) : std::string());
    }
    if (auto* window = EquipObjectWindow.get()) {
        window->show();
    }
}

// The window stays open, so the player sees the mark move to this piece.
void EquipSettingWindow::OnEquipClick() {
    if (auto* store = PlayDataManager::current.get()) {
        // Stores a copy of the value, not the cell it came from.
        store->SetEquipSlot(m_selectType, m_selectData);
    }
    if (auto* screen = EquipWindow::current.get()) {
        screen->OnRefresh();
    }
}

void EquipSettingWindow::OnCombWindowClick() {
    auto* combination = CombWindow.get();
    auto* rules = GameDataManager::current.get();
    if (combination == nullptr || rules == nullptr) {
        return;
    }
    // The combination window works by star, so the value is turned into its grade first; it is
    // filled before it is shown.
    combination->OnCombiRefresh(m_selectType, rules->CalcStar(m_selectData));
    combination->gameObject().show();
}
