#include "autoplay/AutoPlayer.h"

#include "autoplay/AutoplayTally.h"
#include "autoplay/FrameHeadInput.h"
#include "autoplay/PotionMoves.h"
#include "autoplay/ScreenLook.h"
#include "autoplay/StripMoves.h"
#include "autoplay/UpgradeMoves.h"
#include "engine/runtime.h"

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
    // Potions first, as they run out with the fight; then the free moves on
    // the strip, which decide which levels are worth upgrading; then spending.
    autoplay::ScreenLook look(scene());
    if (auto move = autoplay::NextPotionMove(look)) {
        return move;
    }
    if (auto move = autoplay::NextStripMove(look)) {
        return move;
    }
    return autoplay::NextUpgradeMove(look, upgradeRows_);
}

void AutoPlayer::Feed(const autoplay::Touch& touch) { FrameHeadInput::Feed(gameObject(), touch); }

// The scene before this one may have ended in the middle of a drag; the
// input outlives scenes, so the finger it left down comes up first.
void AutoPlayer::LiftLeftoverTouch() {
    engine::Input& input = runtime().input();
    if (input.pointerHeld()) {
        Feed({autoplay::Touch::Kind::Release, input.pointerPosition()});
    }
    if (input.keyHeld(engine::Key::Escape)) {
        Feed({autoplay::Touch::Kind::KeyUp, {}, engine::Key::Escape});
    }
}
