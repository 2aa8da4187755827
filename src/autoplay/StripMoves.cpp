#include "autoplay/StripMoves.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "autoplay/MenuLayout.h"
#include "engine/ui/button.h"
#include "game_data/GameDataManager.h"
#include "items/InvenSlot.h"
#include "items/ItemInven.h"

namespace autoplay {

namespace {

std::vector<std::int64_t> DamageByLevel(std::span<const int> levels) {
    const int top = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    std::vector<std::int64_t> damage(static_cast<std::size_t>(std::max(top, 0)) + 1, 0);
    auto* rules = GameDataManager::current.get();
    for (int level = 1; level <= top; ++level) {
        const bool held = std::find(levels.begin(), levels.end(), level) != levels.end();
        if (held) {
            damage[static_cast<std::size_t>(level)] =
                rules != nullptr ? rules->GetBallDamage(level, false) : level;
        }
    }
    return damage;
}

engine::GameObject* SlotWidget(ItemInven& inven, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= inven.slotlist.size()) {
        return nullptr;
    }
    InvenSlot* view = inven.slotlist[static_cast<std::size_t>(slot)].get();
    return view != nullptr ? &view->gameObject() : nullptr;
}

// A slot out of sight sits on a closed storage panel; the open button shows the next one.
std::optional<Move> OpenPanels(ScreenLook& look) {
    if (look.buttonAt(menu::kOpenInventory) == nullptr) {
        return std::nullopt;
    }
    return Move{Tap(menu::kOpenInventory), {}};
}

// Only the target is looked at: a new ball may already have dropped into the emptied source.
void CountMerge(const ItemInven& inven, int target, int mergedLevel, AutoplayTally& tally) {
    const auto& levels = inven.ItemIndexList;
    const auto at = static_cast<std::size_t>(target);
    if (at < levels.size() && levels[at] == mergedLevel) {
        ++tally.Merges;
    }
}

}  // namespace

std::optional<Move> NextStripMove(ScreenLook& look) {
    ItemInven* inven = ItemInven::current.get();
    if (inven == nullptr || inven->Firstselect != -1) {
        return std::nullopt;
    }
    const std::span<const int> levels(inven->ItemIndexList);
    std::optional<SlotDrag> drag = ChooseMerge(levels);
    const bool merge = drag.has_value();
    if (!drag) {
        drag = ChooseSwap(levels, DamageByLevel(levels));
    }
    if (!drag) {
        return std::nullopt;
    }
    engine::GameObject* from = SlotWidget(*inven, drag->from);
    engine::GameObject* to = SlotWidget(*inven, drag->to);
    if (from == nullptr || to == nullptr) {
        return std::nullopt;
    }
    for (engine::GameObject* slot : {from, to}) {
        if (!slot->activeInHierarchy()) {
            return OpenPanels(look);
        }
        if (!look.canTouch(*slot)) {
            return std::nullopt;
        }
    }
    Move move{Drag(CentreOf(*from), CentreOf(*to)), {}};
    if (merge) {
        const int mergedLevel = levels[static_cast<std::size_t>(drag->to)] + 1;
        move.afterwards = [handle = engine::Handle<ItemInven>(inven), target = drag->to,
                           mergedLevel](AutoplayTally& tally) {
            if (const ItemInven* still = handle.get()) {
                CountMerge(*still, target, mergedLevel, tally);
            }
        };
    }
    return move;
}

}  // namespace autoplay
