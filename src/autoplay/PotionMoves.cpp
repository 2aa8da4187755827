#include "autoplay/PotionMoves.h"

#include <charconv>
#include <string>

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "autoplay/WindowMoves.h"
#include "battle/ObjectSpawner.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "items/PositonBtn.h"

namespace autoplay {

namespace {

// The count text reads "3/10"; the number before the slash is what is left.
int ShownCount(const PositonBtn& potions, int index) {
    const auto at = static_cast<std::size_t>(index);
    const engine::ui::Text* text =
        at < potions.PotionCountText.size() ? potions.PotionCountText[at].get() : nullptr;
    if (text == nullptr) {
        return 0;
    }
    const std::string& shown = text->text();
    int count = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), count);
    return count;
}

bool EnemyInArena() {
    const ObjectSpawner* spawner = ObjectSpawner::current.get();
    if (spawner == nullptr) {
        return false;
    }
    for (const auto& enemy : spawner->SpawnObjectList) {
        if (enemy.exists()) {
            return true;
        }
    }
    return false;
}

std::optional<Move> TakePotion(ScreenLook& look, const PositonBtn& potions, int index,
                               const engine::Handle<engine::ui::Button>& handle, bool fighting) {
    engine::ui::Button* button = handle.get();
    if (button == nullptr || !ShouldUsePotion(button->interactable(), ShownCount(potions, index), fighting)) {
        return std::nullopt;
    }
    std::optional<Move> move = TapWidget(look, button->gameObject());
    if (move) {
        // A running potion is one whose button no longer takes presses.
        move->afterwards = [handle](AutoplayTally& tally) {
            if (const engine::ui::Button* used = handle.get(); used != nullptr && !used->interactable()) {
                ++tally.PotionsUsed;
            }
        };
    }
    return move;
}

}  // namespace

std::optional<Move> NextPotionMove(ScreenLook& look) {
    const PositonBtn* potions = PositonBtn::current.get();
    if (potions == nullptr) {
        return std::nullopt;
    }
    const bool fighting = EnemyInArena();
    if (auto move = TakePotion(look, *potions, PositonBtn::kCriPotion, potions->CriBtn, fighting)) {
        return move;
    }
    return TakePotion(look, *potions, PositonBtn::kDoublePotion, potions->DoubleBtn, fighting);
}

bool PotionWanted() {
    const PositonBtn* potions = PositonBtn::current.get();
    if (potions == nullptr || !EnemyInArena()) {
        return false;
    }
    auto wanted = [&](int index, const engine::Handle<engine::ui::Button>& handle) {
        const engine::ui::Button* button = handle.get();
        return button != nullptr &&
               ShouldUsePotion(button->interactable(), ShownCount(*potions, index), true);
    };
    return wanted(PositonBtn::kCriPotion, potions->CriBtn) ||
           wanted(PositonBtn::kDoublePotion, potions->DoubleBtn);
}

}  // namespace autoplay
