#include "items/CombiWindow.h"

#include <cstddef>
#include <cstdint>

#include "engine/game_object.h"
#include "game_data/PlayDataManager.h"
#include "items/EquipItemSlot.h"
#include "items/EquipShop.h"
#include "items/EquipWindow.h"

namespace {

constexpr std::size_t kPiecesToCombine = 4;
constexpr int kLowestStar = 1;
// Six stars is the top: there is no seventh to combine into.
constexpr int kTopStar = 6;

bool HasNextStar(int star) { return star >= kLowestStar && star < kTopStar; }

}  // namespace

// A star without a next one (the top, or the 0 of an empty cell) offers
// nothing to combine, and no pieces of an earlier showing are left standing.
void CombiWindow::OnCombiRefresh(int type, int star) {
    m_SelectType = type;
    m_SelectStar = star;
    auto* store = PlayDataManager::current.get();
    if (!HasNextStar(star) || store == nullptr) {
        ShowCombineButton(false);
        HidePieces();
        return;
    }
    const std::vector<std::int32_t>& pieces = store->FindStarItem(type, star);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < CombiItemList.size(); ++i) {
        auto* widget = CombiItemList[i].get();
        if (widget == nullptr) {
            continue;
        }
        widget->gameObject().hide();
        if (i < pieces.size()) {
            widget->OnRefresh(type, pieces[i]);
            widget->gameObject().show();
            ++shown;
        }
    }
    ShowCombineButton(shown >= kPiecesToCombine);
}

// Counted again here: the pieces on display may have gone since the window
// was drawn, and four must go for the new one to come.
void CombiWindow::OnCombiClick() {
    auto* store = PlayDataManager::current.get();
    auto* shop = EquipShop::current.get();
    if (store == nullptr || shop == nullptr || !HasNextStar(m_SelectStar)) {
        return;
    }
    if (store->FindStarItem(m_SelectType, m_SelectStar).size() < kPiecesToCombine) {
        return;
    }
    store->FindStarItemDelete(m_SelectType, m_SelectStar);
    const int value = shop->GetStarToItem(m_SelectStar + 1);
    shop->OpenItemGet(m_SelectType, value);
    if (auto* screen = EquipWindow::current.get()) {
        screen->OnRefresh();
    }
    OnCombiRefresh(m_SelectType, m_SelectStar);
}

void CombiWindow::ShowCombineButton(bool shown) {
    if (auto* button = CombBtn.get()) {
        button->gameObject().setActive(shown);
    }
}

void CombiWindow::HidePieces() {
    for (auto& piece : CombiItemList) {
        if (auto* widget = piece.get()) {
            widget->gameObject().hide();
        }
    }
}
