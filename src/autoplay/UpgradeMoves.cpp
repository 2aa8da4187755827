/*
 * Each call yields at most one gesture, worked out afresh from what the window shows, so no step
 * is remembered between calls. The policy's row is chosen first, and the window's state then
 * decides the gesture: open, switch tab, scroll, or buy. The order matters, because a row's
 * position is only tested once its tab is showing.
 */
#include "autoplay/UpgradeMoves.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "autoplay/TopBar.h"
#include "autoplay/WindowMoves.h"
#include "engine/game_object.h"
#include "items/UpGradeItem.h"
#include "items/UpgradeWindow.h"
#include "scenes/ScreenLayout.h"

namespace autoplay {

namespace {

using Row = UpgradeRows::Row;

// The row to buy from, and what it offers.
struct ChosenRow {
    Row row;
    UpgradeOffer offer;
};

std::optional<ChosenRow> ChooseRow(const UpgradeRows::Offers& offered, const StripView& strip,
                                   std::int64_t gold, UpgradeChoice& choice) {
    // The best row is picked without regard to gold and only then held against it, so a dear best
    // row yields nothing here and no cheaper one takes its place.
    const std::optional<UpgradeOffer> chosen = WithinGold(choice.BestFor(offered.offers, strip), gold);
    for (std::size_t i = 0; chosen && i < offered.offers.size(); ++i) {
        if (offered.offers[i] == *chosen) {
            // Offers and rows run in parallel, so the index of the matching offer finds its row.
            // The row is copied out, as the gathered lists can be refilled by a later call.
            return ChosenRow{*offered.rows[i], offered.offers[i]};
        }
    }
    return std::nullopt;
}

std::optional<Move> ShowTab(ScreenLook& look, UpgradeWindow& window, int tab) {
    engine::GameObject* button = ChildNamed(window.gameObject(), scenes::layout::UpgradeTabName(tab));
    return button != nullptr ? TapWidget(look, *button) : std::nullopt;
}

bool TabShown(const UpgradeWindow& window, int tab) {
    // A tab past the end of the list, or one whose panel is gone, counts as not shown.
    const auto at = static_cast<std::size_t>(tab);
    const engine::GameObject* panel = at < window.BuyWindow.size() ? window.BuyWindow[at].get() : nullptr;
    return panel != nullptr && panel->activeInHierarchy();
}

// Counted only when the level rose: a ball upgrade can fail and keep the gold.
Move Buy(const Row& row) {
    Move move{Tap(CentreOf(row.item->gameObject())), {}};
    // The level is taken now, before the tap lands, and the row is held by handle because it may
    // be gone when the tally runs. From level 4, a row still at 4 counts nothing unless it shows
    // its maximum; one at 5 counts once.
    move.afterwards = [item = row.item, before = row.item->m_level](AutoplayTally& tally) {
        const UpGradeItem* bought = item.get();
        if (bought != nullptr && (bought->MaxLevel || bought->m_level > before)) {
            ++tally.UpgradesBought;
        }
    };
    return move;
}

}  // namespace

std::optional<Move> NextUpgradeMove(ScreenLook& look, const StripView& strip, UpgradeRows& rows,
                                    UpgradeChoice& choice) {
    UpgradeWindow* window = UpgradeWindow::current.get();
    if (window == nullptr) {
        return std::nullopt;
    }
    const std::int64_t gold = ShownGold();
    const std::optional<ChosenRow> chosen = ChooseRow(rows.OffersOf(*window), strip, gold, choice);
    const bool open = window->gameObject().activeInHierarchy();
    if (!chosen) {
        return open ? CloseWindow(look, window->gameObject()) : std::nullopt;
    }
    const Row& row = chosen->row;
    if (!open) {
        // Opening has a test of its own, so an affordable row may still not be worth opening the
        // window for.
        return WorthAVisit(chosen->offer, gold) ? TapButtonAt(look, scenes::layout::kUpgradeButton.Centre())
                                                : std::nullopt;
    }
    if (!TabShown(*window, row.tab)) {
        return ShowTab(look, *window, row.tab);
    }
    if (!InViewport(row.item->gameObject())) {
        return ScrollToward(look, row.item->gameObject());
    }
    // A row in view on the only open window is under nothing: it buys without a look.
    if (WindowOpenBesides(&window->gameObject())) {
        return std::nullopt;
    }
    return Buy(row);
}

std::optional<Move> CloseUpgradeWindow(ScreenLook& look) {
    if (!UpgradeWindowOpen()) {
        return std::nullopt;
    }
    return CloseWindow(look, UpgradeWindow::current->gameObject());
}

bool UpgradeWindowOpen() {
    const UpgradeWindow* window = UpgradeWindow::current.get();
    return window != nullptr && window->gameObject().activeInHierarchy();
}

}  // namespace autoplay
