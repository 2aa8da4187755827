#pragma once

#include <functional>
#include <optional>

#include "autoplay/EquipmentMoves.h"
#include "autoplay/Move.h"
#include "autoplay/StripChoice.h"
#include "autoplay/StripView.h"
#include "autoplay/UpgradeChoice.h"
#include "autoplay/UpgradeMoves.h"
#include "engine/component.h"

struct AutoplayTally;

namespace engine {
class Scene;
}

namespace autoplay {
class ScreenLook;
}

// A player that plays the battle screen by itself, at a person's pace, only
// through what a person has: taps and drags on the widgets, through the
// pointer routing. It looks at the screen, picks the next
// gesture (AutoplayPolicy decides what is worth doing), makes it over a few
// frames and waits before the next. Nothing is planned ahead: every look
// starts from the screen as it is, so a fall of the hero, a stage transition
// or a ball dropping in between never leaves it half way through a plan.
class AutoPlayer final : public engine::Component {
  public:
    // A person's pace: one gesture every half second of game time at most.
    static constexpr float kPace = 0.5f;

    // Where what it did is counted; it outlives the scene. Without it nothing is counted.
    AutoplayTally* Tally = nullptr;

    void start() override;

  private:
    engine::Routine Play();
    std::optional<autoplay::Move> NextMove();
    void Feed(const autoplay::Touch& touch);
    void LiftLeftoverTouch();

    autoplay::UpgradeRows upgradeRows_;
    autoplay::BallDamages ballDamages_;
    autoplay::StripChoice stripChoice_;
    autoplay::UpgradeChoice upgradeChoice_;
    autoplay::EquipmentDesk equipment_;
};

namespace autoplay {

// Adds an automatic player counting into `tally` to each battle scene it is given.
std::function<void(engine::Scene&)> JoinEveryBattle(AutoplayTally& tally);

}  // namespace autoplay
