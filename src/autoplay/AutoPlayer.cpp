#include "autoplay/AutoPlayer.h"

#include "autoplay/AutoplayTally.h"
#include "autoplay/PotionMoves.h"
#include "autoplay/ScreenLook.h"
#include "autoplay/StripMoves.h"
#include "autoplay/UpgradeMoves.h"
#include "autoplay/WorldMoves.h"
#include "engine/runtime.h"
#include "items/ItemInven.h"

void AutoPlayer::start() {
    LiftLeftoverTouch();
    startRoutine(Play());
}

engine::Routine AutoPlayer::Play() {
    while (true) {
        co_await engine::WaitSeconds{kPace};
        std::optional<autoplay::Move> move = NextMove();
        if (!move) {
            continue;
        }
        for (const autoplay::Touch& touch : move->gesture) {
            Feed(touch);
            co_await engine::NextFrame{};
        }
        if (Tally != nullptr && move->afterwards) {
            move->afterwards(*Tally);
        }
    }
}

std::optional<autoplay::Move> AutoPlayer::NextMove() {
    if (autoplay::ScreenCovered()) {
        return std::nullopt;
    }
    autoplay::ScreenLook look(scene());
    const ItemInven* inven = ItemInven::current.get();
    const autoplay::StripView strip =
        inven != nullptr ? autoplay::LookAtStrip(*inven, upgradeRows_, ballDamages_) : autoplay::StripView{};
    // A window of its own lies over the strip and the potions: they wait until
    // the shopping is done, as reopening a window costs more taps; only a
    // potion, which refills with the fight, has the window put away.
    if (autoplay::UpgradeWindowOpen() || equipment_.AnyWindowOpen()) {
        if (autoplay::PotionWanted()) {
            if (auto move = autoplay::CloseUpgradeWindow(look)) {
                return move;
            }
            return equipment_.CloseTopWindow(look);
        }
    } else {
        // Potions first, as they run out with the fight; then the free moves
        // on the strip, which decide which levels are worth upgrading.
        if (auto move = autoplay::NextPotionMove(look)) {
            return move;
        }
        if (auto move = autoplay::NextStripMove(look, strip, stripChoice_)) {
            return move;
        }
        // Then the world's cats: a bubble goes by itself within seconds, and a
        // cat, once bought, brings more of them.
        if (auto move = autoplay::NextBubbleMove(scene(), look)) {
            return move;
        }
        if (auto move = autoplay::NextCatMove(scene(), look)) {
            return move;
        }
    }
    // Then spending: gold on upgrades, gems on equipment.
    if (auto move = autoplay::NextUpgradeMove(look, strip, upgradeRows_, upgradeChoice_)) {
        return move;
    }
    return equipment_.Next(look);
}

// Fed from the routine, inside a frame: the input keeps it for the next frame's routing, as a finger's would
// arrive.
void AutoPlayer::Feed(const autoplay::Touch& touch) { autoplay::Apply(touch, runtime().input()); }

// The scene before this one may have ended in the middle of a drag; the
// input outlives scenes, so the finger it left down comes up first.
void AutoPlayer::LiftLeftoverTouch() {
    engine::Input& input = runtime().input();
    if (input.pointerHeld()) {
        Feed({autoplay::Touch::Kind::Release, input.pointerPosition()});
    }
}

namespace autoplay {

std::function<void(engine::Scene&)> JoinEveryBattle(AutoplayTally& tally) {
    return [&tally](engine::Scene& scene) {
        scene.createObject("AutoPlayer").addComponent<AutoPlayer>().Tally = &tally;
    };
}

}  // namespace autoplay
