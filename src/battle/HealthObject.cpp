/*
 * Applies each hit to one fighter and carries out what its fall brings. OnDamage strengthens the
 * player's hits with bonuses read from the progress store, takes the result off Hp, and feeds the
 * damage meter and the health displays. A fallen hero waits a beat before the reload; a fallen
 * enemy pays gold and gems and is destroyed. Ball drops and rewards leave through two events, so
 * the stage loop can react without this class knowing it.
 */
#include "battle/HealthObject.h"

#include <algorithm>
#include <cstdint>

#include "audio/ObjSoundPlayer.h"
#include "battle/FPSDisplay.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/random.h"
#include "game_data/BattleRules.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"
#include "screens/CoinFlight.h"
#include "screens/SceneLoader.h"
#include "screens/TopUI.h"

namespace {

// Rolls run from 0 to 99, so 0 to 20 wins 21 times in 100, and the gem roll below, 0 to 49, wins
// half the time.
constexpr int kBallDropLastRoll = 20;
constexpr int kGemLastRoll = 49;
constexpr float kHitVolume = 0.6f;

int AssistanceValue(PlayDataManager& data) { return data.GetEquipSlot(3); }

// Each read goes to the encrypted store, so a hit reads only what it uses:
// the critical bonuses only for a critical hit.
PlayerBonuses HitBonuses(PlayDataManager& data) {
    // Head and CriticalUpgrade keep their defaults here, and RollCritical decides on that state;
    // OnDamage fills them in only after a hit turns out critical.
    return {.Weapon = data.GetEquipSlot(1),
            .Armor = data.GetEquipSlot(2),
            .DamageUpgrade = data.GetUpgradeLevel(1, 1)};
}

void AddCriticalBonuses(PlayDataManager& data, PlayerBonuses& bonuses) {
    bonuses.Head = data.GetEquipSlot(0);
    bonuses.CriticalUpgrade = data.GetUpgradeLevel(1, 2);
}

bool CriticalPotionActive(PlayDataManager& data) { return data.GetCriBall(); }

int StageLevel(PlayDataManager& data) { return data.GetStageLevel(); }

void PlayHitSound(bool critical) {
    ObjSoundPlayer::PlayOnCurrent(critical ? SOUNDNAME::HIT1 : SOUNDNAME::HIT2, kHitVolume);
}

void SetDpsStopped(FPSDisplay& meter, bool stopped) { meter.StopDps = stopped; }

void ShowEnemyHp(TopUI& top, float hp, float maxHp) { top.OnEnemyHp(hp, maxHp); }

}  // namespace

HealthObject::HealthObject(const BattleContext& context) : context_(context) {
    // The other methods dereference these four handles with no check of their own, so the checks
    // must stay here.
    RequirePiece(context.Store.exists(), "HealthObject", "the progress store (PlayDataManager)");
    RequirePiece(context.Rules.exists(), "HealthObject", "the rules (GameDataManager)");
    RequirePiece(context.TopBar.exists(), "HealthObject", "the top bar (TopUI)");
    RequirePiece(context.DamageMeter.exists(), "HealthObject", "the damage meter (FPSDisplay)");
}

void HealthObject::start() {
    // InitHp sets both values, so hit points given to an enemy before this runs are kept.
    Hp = MaxHp;
    if (IsHero()) {
        ShowHeroHp();
        return;
    }
    ShowEnemyHp(*context_.TopBar, Hp, MaxHp);
    anim = gameObject().getComponentInChildren<engine::Animator>();
}

void HealthObject::InitHp(int _hp) {
    Hp = static_cast<float>(_hp);
    MaxHp = static_cast<float>(_hp);
}

float HealthObject::GetCurrentHp() { return Hp; }

float HealthObject::GetMaxHp() { return MaxHp; }

bool HealthObject::OnDamage(float Damage) {
    // A fallen hero stays in the scene through its beat, so later hits must stop here; otherwise
    // each would count another fall and start another reload.
    if (m_Die) {
        return true;
    }
    SetDpsStopped(*context_.DamageMeter, false);
    // The roll is made on every hit, the hero's included, even when no spawner listens.
    if (random().rangeInclusive(0, 99) <= kBallDropLastRoll) {
        BallDropRolled.invoke();
    }
    const bool hero = IsHero();
    // The player's equipment and upgrades strengthen the player's hits only: an
    // enemy strikes the hero with its own damage, never critically, or every
    // better weapon would make the enemies deadlier.
    float dmg = Damage;
    bool critical = false;
    if (!hero) {
        PlayerBonuses bonuses = HitBonuses(*context_.Store);
        dmg = BattleRules::BoostedDamage(Damage, bonuses);
        critical = RollCritical(bonuses);
        if (critical) {
            AddCriticalBonuses(*context_.Store, bonuses);
            dmg = BattleRules::CriticalDamage(dmg, bonuses);
        }
    }
    PlayHitSound(critical);
    Hp = Hp - dmg;
    context_.DamageMeter->AddDamage(dmg);
    if (hero) {
        ShowHeroHp();
    } else {
        ShowEnemyHp(*context_.TopBar, Hp, MaxHp);
        if (auto* animator = anim.get()) {
            animator->setTrigger("Hit");
        }
    }
    // Written so that a NaN counts as alive.
    if (!(Hp <= 0.0f)) {
        // Only a hit that leaves the fighter standing gets a number, cut towards zero: 12.9 shows
        // 12.
        context_.Rules->CreateDamageText(engine::truncateToInt(dmg), transform(), kDamageTextRise, critical);
        return false;
    }
    m_Die = true;
    if (hero) {
        if (Record != nullptr) {
            ++Record->HeroFalls;
        }
        if (auto* beat = DefeatedBeat.get()) {
            beat->show();
        }
        startRoutine(ReloadAfterBeat());
        return true;
    }
    // Rewards are paid while the enemy is still whole, since they use its transform and its
    // listeners. The meter stops last, undoing the restart made earlier in this same hit.
    PayRewards();
    gameObject().destroy();
    SetDpsStopped(*context_.DamageMeter, true);
    return true;
}

bool HealthObject::IsHero() const { return gameObject().compareTag("Player"); }

void HealthObject::ShowHeroHp() {
    if (auto* bar = HpBar.get()) {
        bar->setMaxValue(MaxHp);
        // The bar stops at zero though Hp may go below it: an Hp of -3 shows 0, and so does a NaN.
        bar->setValueWithoutNotify(Hp > 0.0f ? Hp : 0.0f);
    }
}

engine::Routine HealthObject::ReloadAfterBeat() {
    co_await engine::WaitSeconds{kDefeatedBeatSeconds};
    if (auto* loader = SceneLoader::current.get()) {
        loader->OnPlayInGame(0);
    }
}

bool HealthObject::RollCritical(const PlayerBonuses& bonuses) {
    if (CriticalPotionActive(*context_.Store)) {
        // An active potion returns before the draw, so such a hit takes one random number fewer.
        return true;
    }
    return BattleRules::IsCriticalRoll(random().rangeInclusive(0, 99), bonuses);
}

void HealthObject::PayRewards() {
    const int gold = BattleRules::KillGold(MaxHp);
    const int bonus = BattleRules::KillGoldBonus(gold, AssistanceValue(*context_.Store));
    int g = 0;
    if (random().rangeInclusive(0, 99) <= kGemLastRoll) {
        g = random().rangeInclusive(1, 5);
    }
    // The stage is still the one just fought, because ObjectSpawner raises it only when a later
    // Check finds the enemy gone. After a gem roll of 50 or more, g goes in as 0.
    const int gems = BattleRules::KillGems(g, BattleRules::IsBossStage(StageLevel(*context_.Store)));
    context_.Store->AddGold(static_cast<std::int64_t>(gold) + bonus);
    context_.Store->AddGem(gems);
    Rewarded.invoke(gems, gold, bonus);
    // Only how many pieces fly depends on the amount, so the sum is taken where it cannot overflow.
    const std::int64_t paid = std::int64_t{gold} + bonus;
    CoinFlight::FlyOnCurrent(transform().position() + glm::vec3(0.0f, kDamageTextRise * 0.2f, 0.0f),
                             static_cast<int>(std::min<std::int64_t>(paid, CoinFlight::kMostPieces)), gems);
}
