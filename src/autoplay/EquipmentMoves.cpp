/*
 * Turns the state of five windows and the stored pieces into one equipment step per look. Next
 * goes through the windows from the top one down, so that what lies in front is worked or closed
 * before what is beneath it. The policy functions choose the draw, the equip and the combination
 * from a remembered reading of the store. The stale_ flag ties the steps to that reading: a step
 * that may change the pieces sets it, and the next call of Owned reads the store again. No plan is
 * carried from one look to the next.
 */
#include "autoplay/EquipmentMoves.h"

#include <algorithm>
#include <array>
#include <string>

#include "autoplay/AutoplayTally.h"
#include "autoplay/TopBar.h"
#include "autoplay/WindowMoves.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"
#include "items/CombiWindow.h"
#include "items/EquipItemSlot.h"
#include "items/EquipList.h"
#include "items/EquipSettingWindow.h"
#include "items/EquipShop.h"
#include "items/EquipWindow.h"
#include "scenes/ScreenLayout.h"

namespace autoplay {

namespace {

// Cells without a piece are counted out of these: a type holding 55 pieces shows 5 empty cells,
// too few for ten draws at once.
constexpr int kCellsPerType = 60;

// Takes null, so a handle's pointer can be passed straight in. A window under a hidden parent
// counts as closed.
bool IsOpen(const engine::GameObject* window) { return window != nullptr && window->activeInHierarchy(); }

int StarOf(int value) {
    auto* rules = GameDataManager::current.get();
    return rules != nullptr ? rules->CalcStar(value) : 0;
}

std::optional<Move> TapChild(ScreenLook& look, engine::GameObject& window, const std::string& name) {
    engine::GameObject* child = ChildNamed(window, name);
    return child != nullptr && child->activeInHierarchy() ? TapWidget(look, *child) : std::nullopt;
}

// The screen's cell showing a piece that `wanted` picks, in the list of `type`.
template <class Wanted>
engine::GameObject* CellOf(EquipWindow& screen, int type, Wanted wanted) {
    const auto at = static_cast<std::size_t>(type);
    EquipList* list = at < screen.EquipArray.size() ? screen.EquipArray[at].get() : nullptr;
    engine::GameObject* cells = list != nullptr ? list->ContantsList.get() : nullptr;
    if (cells == nullptr) {
        return nullptr;
    }
    // The first match in child order wins. Hidden cells and cells already due for destruction are
    // passed over, since a tap on them would not reach the piece.
    for (engine::Transform* child : cells->transform().children()) {
        engine::GameObject& cell = child->gameObject();
        auto* piece = cell.getComponent<EquipItemSlot>();
        if (piece != nullptr && cell.activeSelf() && !cell.isDestroyRequested() && wanted(*piece)) {
            return &cell;
        }
    }
    return nullptr;
}

std::optional<Move> TapCell(ScreenLook& look, engine::GameObject* cell) {
    if (cell == nullptr) {
        return std::nullopt;
    }
    // Scrolling uses up this look; the tap follows at a later one, once the cell is in view.
    if (!InViewport(*cell)) {
        return ScrollToward(look, *cell);
    }
    return TapWidget(look, *cell);
}

// Counted by the gems gone: ten draws cost 900, one 100.
Move Draw(Move tap, int gemsBefore) {
    tap.afterwards = [gemsBefore](AutoplayTally& tally) {
        const int spent = gemsBefore - ShownGems();
        // The larger price is tested first, as 900 gems gone would pass the test for 100 too. From
        // 1000 gems, 100 left counts ten draws, 900 left counts one, and 1000 left counts none.
        if (spent >= kTenDrawGems) {
            tally.Draws += kTenDraws;
        } else if (spent >= kOneDrawGems) {
            ++tally.Draws;
        }
    };
    return tap;
}

}  // namespace

const std::vector<EquipTypeView>& EquipmentDesk::Owned() {
    auto* store = PlayDataManager::current.get();
    // Without a store the last reading is handed back and stale_ stays set, so the reading is made
    // up for once a store is there.
    if (!stale_ || store == nullptr) {
        return owned_;
    }
    owned_.assign(kEquipTypes, {});
    for (int type = 0; type < kEquipTypes; ++type) {
        EquipTypeView& view = owned_[static_cast<std::size_t>(type)];
        view.equipped = store->GetEquipSlot(type);
        for (int cell = 0; cell < kCellsPerType; ++cell) {
            const int value = store->GetEquipItem(type, cell);
            // A stored 0 marks an empty cell; any other value is a piece.
            if (value == 0) {
                ++view.emptyCells;
            } else {
                view.pieces.push_back({value, StarOf(value)});
            }
        }
    }
    stale_ = false;
    return owned_;
}

std::optional<Move> EquipmentDesk::Next(ScreenLook& look) {
    EquipShop* shop = EquipShop::current.get();
    EquipWindow* screen = EquipWindow::current.get();
    EquipSettingWindow* detail = EquipSettingWindow::current.get();
    PlayDataManager* store = PlayDataManager::current.get();
    if (shop == nullptr || screen == nullptr || detail == nullptr || store == nullptr) {
        return std::nullopt;
    }
    // The result panel lies over everything; what it shows is already stored.
    if (engine::GameObject* result = shop->ResultWindow.get(); IsOpen(result)) {
        // Set at each look that finds the panel open. This branch returns before Owned is called,
        // so the store is read at the first look after the panel has gone.
        stale_ = true;
        return CloseWindow(look, *result);
    }
    // Read once, for the choice of the draw and as the amount its cost is later measured against.
    const int gems = ShownGems();
    const std::vector<EquipTypeView>& types = Owned();
    const std::optional<DrawChoice> draw = ChooseDraw(gems, types);
    const std::optional<EquipChoice> equip = ChooseEquip(types);
    const std::optional<CombineChoice> combine = ChooseCombine(types);

    CombiWindow* combination = detail->CombWindow.get();
    if (combination != nullptr && IsOpen(&combination->gameObject())) {
        engine::ui::Button* button = combination->CombBtn.get();
        // The window may have been opened for a choice that no longer holds, for instance after
        // its own combination used up the pieces. It is worked only while its type and star match
        // the present choice, and closed otherwise.
        const bool same = combine && combine->type == combination->m_SelectType &&
                          combine->star == combination->m_SelectStar;
        if (same && button != nullptr && IsOpen(&button->gameObject())) {
            stale_ = true;
            return TapWidget(look, button->gameObject());
        }
        return CloseWindow(look, combination->gameObject());
    }
    if (engine::GameObject* window = detail->EquipObjectWindow.get(); IsOpen(window)) {
        // Equipping comes before combining here. The piece is matched by type and value, not by
        // cell, so any copy of the wanted value will do.
        if (equip && equip->type == detail->m_selectType && equip->value == detail->m_selectData) {
            stale_ = true;
            return TapChild(look, *window, scenes::layout::kEquipButtonName);
        }
        // One piece of the right type and star is enough to go on to the combination window. This
        // tap changes no pieces, so the reading stays valid.
        if (combine && combine->type == detail->m_selectType &&
            combine->star == StarOf(detail->m_selectData)) {
            return TapChild(look, *window, scenes::layout::kCombineWindowButtonName);
        }
        return CloseWindow(look, *window);
    }
    // The shop stays open for as long as a draw is chosen, so several draws can share one visit.
    if (IsOpen(&shop->gameObject())) {
        if (!draw) {
            return CloseWindow(look, shop->gameObject());
        }
        const std::string button = draw->ten ? scenes::layout::DrawTenButtonName(draw->type)
                                             : scenes::layout::DrawOneButtonName(draw->type);
        std::optional<Move> tap = TapChild(look, shop->gameObject(), button);
        if (!tap) {
            return std::nullopt;
        }
        // Set only once there is a tap to make; a button out of reach leaves the reading as it is.
        stale_ = true;
        return Draw(std::move(*tap), gems);
    }
    // A draw goes ahead of equipping and combining only while the equipment screen is closed. With
    // the screen open, the work there is finished first, the screen is closed below, and a later
    // look opens the shop.
    if (draw && !IsOpen(&screen->gameObject())) {
        return TapButtonAt(look, scenes::layout::kDrawShopButton.Centre());
    }
    if (!equip && !combine) {
        return IsOpen(&screen->gameObject()) ? CloseWindow(look, screen->gameObject()) : std::nullopt;
    }
    if (!IsOpen(&screen->gameObject())) {
        return TapButtonAt(look, scenes::layout::kEquipmentButton.Centre());
    }
    // An equip looks for the exact value, a combination for any piece of the chosen star.
    engine::GameObject* cell =
        equip ? CellOf(*screen, equip->type,
                       [&](const EquipItemSlot& piece) { return piece.m_data == equip->value; })
              : CellOf(*screen, combine->type,
                       [&](const EquipItemSlot& piece) { return StarOf(piece.m_data) == combine->star; });
    if (cell == nullptr) {
        // The list shows something else than remembered: read again, start over.
        stale_ = true;
        return CloseWindow(look, screen->gameObject());
    }
    return TapCell(look, cell);
}

// The order matches the checks in Next, and CloseTopWindow relies on it to close the front window
// first. A window that does not exist leaves a null entry, which IsOpen reads as closed.
std::array<engine::GameObject*, 5> EquipmentDesk::WindowsTopFirst() const {
    EquipShop* shop = EquipShop::current.get();
    EquipSettingWindow* detail = EquipSettingWindow::current.get();
    EquipWindow* screen = EquipWindow::current.get();
    CombiWindow* combination = detail != nullptr ? detail->CombWindow.get() : nullptr;
    return {
        shop != nullptr ? shop->ResultWindow.get() : nullptr,
        combination != nullptr ? &combination->gameObject() : nullptr,
        detail != nullptr ? detail->EquipObjectWindow.get() : nullptr,
        shop != nullptr ? &shop->gameObject() : nullptr,
        screen != nullptr ? &screen->gameObject() : nullptr,
    };
}

std::optional<Move> EquipmentDesk::CloseTopWindow(ScreenLook& look) {
    for (engine::GameObject* window : WindowsTopFirst()) {
        if (IsOpen(window)) {
            return CloseWindow(look, *window);
        }
    }
    return std::nullopt;
}

bool EquipmentDesk::AnyWindowOpen() const {
    const auto windows = WindowsTopFirst();
    return std::any_of(windows.begin(), windows.end(), IsOpen);
}

}  // namespace autoplay
