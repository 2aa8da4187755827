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
    ballRows_.clear();
    for (std::size_t tab = 0; tab < window.ContensTrans.size(); ++tab) {
        engine::GameObject* container = window.ContensTrans[tab].get();
        if (container == nullptr) {
            continue;
        }
        for (engine::Transform* child : container->transform().children()) {
            auto* item = child->gameObject().getComponent<UpGradeItem>();
            if (item == nullptr || item->isDestroyRequested()) {
                continue;
            }
            rows_.push_back({engine::Handle<UpGradeItem>(item), static_cast<int>(tab)});
            if (item->m_type == kBallUpgrade && item->m_index >= 0) {
                const auto level = static_cast<std::size_t>(item->m_index);
                ballRows_.resize(std::max(ballRows_.size(), level + 1));
                ballRows_[level] = engine::Handle<UpGradeItem>(item);
            }
        }
    }
    return rows_;
}

bool UpgradeRows::StillFor(const UpgradeWindow& window) const {
    if (window_.get() != &window || rows_.empty()) {
        return false;
    }
    return rows_.front().item.exists() && rows_.back().item.exists();
}

std::optional<int> UpgradeRows::ShownBallLevel(UpgradeWindow& window, int ballLevel) {
    Of(window);
    const auto level = static_cast<std::size_t>(ballLevel);
    const UpGradeItem* item = ballLevel >= 0 && level < ballRows_.size() ? ballRows_[level].get() : nullptr;
    return item != nullptr ? std::optional<int>(item->m_level) : std::nullopt;
}

}  // namespace autoplay
