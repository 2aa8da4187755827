/*
 * Finds a potion worth taking and turns it into a tap. PotionToTake makes the choice for both
 * public functions, so the question whether a potion is wanted and the move itself follow the same
 * rule. The tally is raised afterwards, from what the button then shows.
 */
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
    // Parsing stops at the first character that is no digit, so "3/10" gives 3. Text that does not
    // begin with a number leaves the count at 0, and the potion is not taken.
    std::from_chars(shown.data(), shown.data() + shown.size(), count);
    return count;
}

bool EnemyInArena() {
    const ObjectSpawner* spawner = ObjectSpawner::current.get();
    if (spawner == nullptr) {
        return false;
    }
    // An entry counts only while its enemy still exists; a list that is merely not empty is not
    // enough.
    for (const auto& enemy : spawner->SpawnObjectList) {
        if (enemy.exists()) {
            return true;
        }
    }
    return false;
}

// The button of a potion worth taking now: the critical potion first.
engine::ui::Button* PotionToTake() {
    const PositonBtn* potions = PositonBtn::current.get();
    if (potions == nullptr || !EnemyInArena()) {
        return nullptr;
    }
    // The enemy check has already passed above, hence the fixed true.
    auto ready = [&](int index, const engine::Handle<engine::ui::Button>& handle) {
        engine::ui::Button* button = handle.get();
        const bool worth =
            button != nullptr && ShouldUsePotion(button->interactable(), ShownCount(*potions, index), true);
        return worth ? button : nullptr;
    };
    if (engine::ui::Button* button = ready(PositonBtn::kCriPotion, potions->CriBtn)) {
        return button;
    }
    return ready(PositonBtn::kDoublePotion, potions->DoubleBtn);
}

}  // namespace

std::optional<Move> NextPotionMove(ScreenLook& look) {
    engine::ui::Button* button = PotionToTake();
    std::optional<Move> move = button != nullptr ? TapWidget(look, button->gameObject()) : std::nullopt;
    // Holds a handle, not the bare pointer, as the button may be gone by the time the tap is
    // counted.
    if (move) {
        // A running potion is one whose button no longer takes presses.
        move->afterwards = [handle = engine::Handle<engine::ui::Button>(button)](AutoplayTally& tally) {
            if (const engine::ui::Button* used = handle.get(); used != nullptr && !used->interactable()) {
                ++tally.PotionsUsed;
            }
        };
    }
    return move;
}

bool PotionWanted() { return PotionToTake() != nullptr; }

}  // namespace autoplay
