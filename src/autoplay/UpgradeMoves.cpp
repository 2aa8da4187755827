#include "autoplay/UpgradeMoves.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "autoplay/MenuLayout.h"
#include "autoplay/WindowMoves.h"
#include "engine/game_object.h"
#include "game_data/PlayDataManager.h"
#include "items/UpGradeItem.h"
#include "items/UpgradeWindow.h"

namespace autoplay {

namespace {

using Row = UpgradeRows::Row;

UpgradeOffer OfferOf(const UpGradeItem& item) {
    return {item.m_type, item.m_index, item.m_price, item.m_level, item.MaxLevel};
}

std::optional<Row> ChooseRow(const std::vector<Row>& rows, const StripView& strip) {
    auto* store = PlayDataManager::current.get();
    if (store == nullptr) {
        return std::nullopt;
    }
    std::vector<UpgradeOffer> offers;
    offers.reserve(rows.size());
    for (const Row& row : rows) {
        offers.push_back(OfferOf(*row.item.get()));
    }
    const std::optional<UpgradeOffer> chosen =
        ChooseUpgrade(offers, strip.levels, strip.damageByLevel, store->GetGold());
    for (std::size_t i = 0; chosen && i < offers.size(); ++i) {
        if (offers[i] == *chosen) {
            return rows[i];
        }
    }
    return std::nullopt;
}

std::optional<Move> ShowTab(ScreenLook& look, UpgradeWindow& window, int tab) {
    engine::GameObject* button = ChildNamed(window.gameObject(), "Tab" + std::to_string(tab));
    return button != nullptr ? TapWidget(look, *button) : std::nullopt;
}

bool TabShown(const UpgradeWindow& window, int tab) {
    const auto at = static_cast<std::size_t>(tab);
    const engine::GameObject* panel = at < window.BuyWindow.size() ? window.BuyWindow[at].get() : nullptr;
    return panel != nullptr && panel->activeInHierarchy();
}

// Counted only when the level rose: a ball upgrade can fail and keep the gold.
Move Buy(const Row& row) {
    Move move{Tap(CentreOf(row.item->gameObject())), {}};
    move.afterwards = [item = row.item, before = row.item->m_level](AutoplayTally& tally) {
        const UpGradeItem* bought = item.get();
        if (bought != nullptr && (bought->MaxLevel || bought->m_level > before)) {
            ++tally.UpgradesBought;
        }
    };
    return move;
}

}  // namespace

const std::vector<UpgradeRows::Row>& UpgradeRows::of(UpgradeWindow& window) {
    if (stillFor(window)) {
        return rows_;
    }
    window_ = engine::Handle<UpgradeWindow>(&window);
    rows_.clear();
    for (std::size_t tab = 0; tab < window.ContensTrans.size(); ++tab) {
        engine::GameObject* container = window.ContensTrans[tab].get();
        if (container == nullptr) {
            continue;
        }
        for (engine::Transform* child : container->transform().children()) {
            auto* item = child->gameObject().getComponent<UpGradeItem>();
            if (item != nullptr && !item->isDestroyRequested()) {
                rows_.push_back({engine::Handle<UpGradeItem>(item), static_cast<int>(tab)});
            }
        }
    }
    return rows_;
}

bool UpgradeRows::stillFor(const UpgradeWindow& window) const {
    if (window_.get() != &window || rows_.empty()) {
        return false;
    }
    return std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.item.exists(); });
}

std::optional<Move> NextUpgradeMove(ScreenLook& look, const StripView& strip, UpgradeRows& rows) {
    UpgradeWindow* window = UpgradeWindow::current.get();
    if (window == nullptr) {
        return std::nullopt;
    }
    const std::optional<Row> row = ChooseRow(rows.of(*window), strip);
    const bool open = window->gameObject().activeInHierarchy();
    if (!row) {
        return open ? CloseWindow(look, window->gameObject()) : std::nullopt;
    }
    if (!open) {
        return TapButtonAt(look, menu::kUpgrades);
    }
    if (!TabShown(*window, row->tab)) {
        return ShowTab(look, *window, row->tab);
    }
    if (!look.canTouch(row->item->gameObject())) {
        return ScrollToward(look, row->item->gameObject());
    }
    return Buy(*row);
}


std::optional<Move> CloseUpgradeWindow(ScreenLook& look) {
    UpgradeWindow* window = UpgradeWindow::current.get();
    if (window == nullptr || !window->gameObject().activeInHierarchy()) {
        return std::nullopt;
    }
    return CloseWindow(look, window->gameObject());
}

}  // namespace autoplay
