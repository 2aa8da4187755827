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

const std::vector<UpgradeRows::Row>& UpgradeRows::Of(UpgradeWindow& window) {
    if (StillFor(window)) {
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

bool UpgradeRows::StillFor(const UpgradeWindow& window) const {
    if (window_.get() != &window || rows_.empty()) {
        return false;
    }
    return std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.item.exists(); });
}

std::optional<int> UpgradeRows::ShownBallLevel(UpgradeWindow& window, int ballLevel) {
    for (const Row& row : Of(window)) {
        const UpGradeItem* item = row.item.get();
        if (item != nullptr && item->m_type == kBallUpgrade && item->m_index == ballLevel) {
            return item->m_level;
        }
    }
    return std::nullopt;
}

}  // namespace autoplay
