#pragma once

#include "battle/BattleContext.h"
#include "battle/BattleRecord.h"
#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/slider.h"
#include "game_data/BattleRules.h"

// Hit points of one fighter: the hero (tag "Player") or an enemy (any other
// tag). Every hit in the battle goes through OnDamage.
class HealthObject : public engine::Component {
  public:
    static constexpr float kDamageTextRise = 5.0f;
    // A fallen hero's beat before the reload, so the fall is seen rather than cut to the loading screen.
    static constexpr float kDefeatedBeatSeconds = 1.5f;

    float Hp = 10.0f;
    float MaxHp = 10.0f;
    engine::Handle<engine::Animator> anim;
    bool m_Die = false;
    // The 21 % ball roll came up on a hit; the stage loop drops the ball.
    engine::Event<> BallDropRolled;
    // A fallen enemy paid (gems, gold, bonus gold); the stage loop shows the summary.
    engine::Event<int, int, int> Rewarded;
    // The hero's falls are told to it, when the scene has one.
    BattleRecord* Record = nullptr;
    // The hero's: the bar over it, and what shows during the beat after its fall.
    engine::Handle<engine::ui::Slider> HpBar;
    engine::Handle<engine::GameObject> DefeatedBeat;

    // Needs the progress store, the rules, the top bar and the damage meter; throws without one.
    explicit HealthObject(const BattleContext& context);

    void start() override;

    void InitHp(int _hp);
    float GetCurrentHp();
    float GetMaxHp();
    // True once the fighter has fallen, by this hit or an earlier one.
    bool OnDamage(float Damage);

  private:
    bool IsHero() const;
    void ShowHeroHp();
    engine::Routine ReloadAfterBeat();
    bool RollCritical(const PlayerBonuses& bonuses);
    void PayRewards();

    BattleContext context_;
};
