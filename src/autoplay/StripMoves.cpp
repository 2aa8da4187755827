#include "autoplay/StripMoves.h"

#include <cstddef>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "autoplay/WindowMoves.h"
#include "game_data/PlayDataManager.h"
#include "items/InvenSlot.h"
#include "items/ItemInven.h"
#include "scenes/ScreenLayout.h"

namespace autoplay {

namespace {

engine::GameObject* SlotWidget(ItemInven& inven, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= inven.slotlist.size()) {
        return nullptr;
    }
    InvenSlot* view = inven.slotlist[static_cast<std::size_t>(slot)].get();
    return view != nullptr ? &view->gameObject() : nullptr;
}

// A slot out of sight sits on a closed storage panel; the open button shows the next one.
std::optional<Move> OpenPanels(ScreenLook& look) {
    return TapButtonAt(look, scenes::layout::kOpenInventoryButton.Centre());
}

// The player drags on the strip more often than it does anything else, so it
// checks for the windows and the tutorial that could lie over it rather than
// look over the whole screen; only while the tutorial shows does it look.
bool Reachable(ScreenLook& look, const engine::GameObject& slot) {
    const PlayDataManager* data = PlayDataManager::current.get();
    const engine::GameObject* tutorial = data != nullptr ? data->TutoWindow.get() : nullptr;
    return tutorial == nullptr || !tutorial->activeInHierarchy() || look.CanTouch(slot);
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

std::optional<Move> NextStripMove(ScreenLook& look, const StripView& strip, StripChoice& choice) {
    ItemInven* inven = ItemInven::current.get();
    if (inven == nullptr || inven->Firstselect != -1) {
        return std::nullopt;
    }
    const std::vector<int>& levels = strip.levels;
    const std::optional<StripChoice::Drag> chosen = choice.For(strip);
    if (!chosen) {
        return std::nullopt;
    }
    const SlotDrag& drag = chosen->slots;
    engine::GameObject* from = SlotWidget(*inven, drag.from);
    engine::GameObject* to = SlotWidget(*inven, drag.to);
    if (from == nullptr || to == nullptr) {
        return std::nullopt;
    }
    if (WindowOpenBesides(nullptr)) {
        return std::nullopt;
    }
    if (!from->activeInHierarchy() || !to->activeInHierarchy()) {
        return OpenPanels(look);
    }
    if (!Reachable(look, *from) || !Reachable(look, *to)) {
        return std::nullopt;
    }
    Move move{Drag(CentreOf(*from), CentreOf(*to)), {}};
    if (chosen->merge) {
        const int mergedLevel = levels[static_cast<std::size_t>(drag.to)] + 1;
        move.afterwards = [handle = engine::Handle<ItemInven>(inven), target = drag.to,
                           mergedLevel](AutoplayTally& tally) {
            if (const ItemInven* still = handle.get()) {
                CountMerge(*still, target, mergedLevel, tally);
            }
        };
    }
    return move;
}

}  // namespace autoplay
