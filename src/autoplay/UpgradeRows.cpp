/*
 * Gathers the window's rows once and reads their values through handles afterwards. Of refills the
 * list only when StillFor rejects it, and OffersOf calls Of before reading any row. ShownBallLevel
 * answers from a second index, filled in the same pass, that finds a ball's row directly by its
 * level.
 */
#include "autoplay/UpgradeRows.h"

#include <algorithm>
#include <cstddef>

#include "engine/game_object.h"
#include "items/UpGradeItem.h"
#include "items/UpgradeWindow.h"

namespace autoplay {

namespace {

constexpr int kBallUpgrade = 0;

}  // namespace

const UpgradeRows::Gathered& UpgradeRows::Of(UpgradeWindow& window) {
    if (StillFor(window)) {
        return gathered_;
    }
    window_ = engine::Handle<UpgradeWindow>(&window);
    std::vector<Row>& rows = gathered_.rows_;
    std::vector<engine::Handle<UpGradeItem>>& ballRows = gathered_.ballRows_;
    rows.clear();
    ballRows.clear();
    for (std::size_t tab = 0; tab < window.ContensTrans.size(); ++tab) {
        engine::GameObject* container = window.ContensTrans[tab].get();
        if (container == nullptr) {
            continue;
        }
        for (engine::Transform* child : container->transform().children()) {
            auto* item = child->gameObject().getComponent<UpGradeItem>();
            // A row already marked for destruction can still be among the children, so it is left
            // out.
            if (item == nullptr || item->isDestroyRequested()) {
                continue;
            }
            rows.push_back({engine::Handle<UpGradeItem>(item), static_cast<int>(tab)});
            if (item->m_type == kBallUpgrade && item->m_index >= 0) {
                const auto level = static_cast<std::size_t>(item->m_index);
                // The index grows to fit and never shrinks within a pass: if level 3 comes first
                // it gets four slots, and 0 to 2 stay empty handles until their rows turn up.
                ballRows.resize(std::max(ballRows.size(), level + 1));
                ballRows[level] = engine::Handle<UpGradeItem>(item);
            }
        }
    }
    return gathered_;
}

const UpgradeRows::Offers& UpgradeRows::OffersOf(UpgradeWindow& window) {
    const std::vector<Row>& rows = Of(window).Rows();
    offers_.offers.clear();
    offers_.rows.clear();
    for (const Row& row : rows) {
        if (const UpGradeItem* item = row.item.get()) {
            offers_.offers.push_back(
                {item->m_type, item->m_index, item->m_price, item->m_level, item->MaxLevel});
            // This points into the gathered list, so it holds only until the rows are next
            // gathered.
            offers_.rows.push_back(&row);
        }
    }
    return offers_;
}

bool UpgradeRows::StillFor(const UpgradeWindow& window) const {
    const std::vector<Row>& rows = gathered_.rows_;
    // An empty list never counts as standing, so a window without rows yet is searched again at
    // the next call.
    if (window_.get() != &window || rows.empty()) {
        return false;
    }
    return rows.front().item.exists() && rows.back().item.exists();
}

std::optional<int> UpgradeRows::Gathered::ShownBallLevel(int ballLevel) const {
    const auto level = static_cast<std::size_t>(ballLevel);
    const UpGradeItem* item = ballLevel >= 0 && level < ballRows_.size() ? ballRows_[level].get() : nullptr;
    return item != nullptr ? std::optional<int>(item->m_level) : std::nullopt;
}

}  // namespace autoplay
