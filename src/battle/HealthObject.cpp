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

constexpr int kBallDropLastRoll = 20;
constexpr int kGemLastRoll = 49;
constexpr float kHitVolume = 0.6f;

int AssistanceValue() {
    auto* data = PlayDataManager::current.get();
    return data != nullptr ? data->GetEquipSlot(3) : 0;
}

// Each read goes to the encrypted store, so a hit reads only what it uses:
// the critical bonuses only for a critical hit.
PlayerBonuses HitBonuses() {
    auto* data = PlayDataManager::current.get();
    if (data == nullptr) {
        return {};
    }
    return {.Weapon = data->GetEquipSlot(1),
            .Armor = data->GetEquipSlot(2),
            .DamageUpgrade = data->GetUpgradeLevel(1, 1)};
}

void AddCriticalBonuses(PlayerBonuses& bonuses) {
    if (auto* data = PlayDataManager::current.get()) {
        bonuses.Head = data->GetEquipSlot(0);
        bonuses.CriticalUpgrade = data->GetUpgradeLevel(1, 2);
    }
}

bool CriticalPotionActive() {
    auto* data = PlayDataManager::current.get();
    return data != nullptr && data->GetCriBall();
}

int StageLevel() {
    auto* data = PlayDataManager::current.get();
    return data != nullptr ? data->GetStageLevel() : 0;
}

void PlayHitSound(bool critical) {
    ObjSoundPlayer::PlayOnCurrent(critical ? SOUNDNAME::HIT1 : SOUNDNAME::HIT2, kHitVolume);
}

void SetDpsStopped(bool stopped) {
    if (auto* meter = FPSDisplay::current.get()) {
        meter->StopDps = stopped;
    }
}

void ShowEnemyHp(float hp, float maxHp) {
    if (auto* top = TopUI::current.get()) {
        top->OnEnemyHp(hp, maxHp);
    }
}

}  // namespace

void HealthObject::start() {
    Hp = MaxHp;
    if (IsHero()) {
        ShowHeroHp();
        return;
    }
    ShowEnemyHp(Hp, MaxHp);
    anim = gameObject().getComponentInChildren<engine::Animator>();
}

void HealthObject::InitHp(int _hp) {
    Hp = static_cast<float>(_hp);
    MaxHp = static_cast<float>(_hp);
}

float HealthObject::GetCurrentHp() { return Hp; }

float HealthObject::GetMaxHp() { return MaxHp; }

bool HealthObject::OnDamage(float Damage) {
    if (m_Die) {
        return true;
    }
    SetDpsStopped(false);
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
        PlayerBonuses bonuses = HitBonuses();
        dmg = BattleRules::BoostedDamage(Damage, bonuses);
        critical = RollCritical(bonuses);
        if (critical) {
            AddCriticalBonuses(bonuses);
            dmg = BattleRules::CriticalDamage(dmg, bonuses);
        }
    }
    PlayHitSound(critical);
    Hp = Hp - dmg;
    if (auto* meter = FPSDisplay::current.get()) {
        meter->AddDamage(dmg);
    }
    if (hero) {
        ShowHeroHp();
    } else {
        ShowEnemyHp(Hp, MaxHp);
        if (auto* animator = anim.get()) {
            animator->setTrigger("Hit");
        }
    }
    // Written so that a NaN counts as alive.
    if (!(Hp <= 0.0f)) {
        if (auto* rules = GameDataManager::current.get()) {
            rules->CreateDamageText(engine::truncateToInt(dmg), transform(), kDamageTextRise, critical);
        }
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
    PayRewards();
    gameObject().destroy();
    SetDpsStopped(true);
    return true;
}

bool HealthObject::IsHero() const { return gameObject().compareTag("Player"); }

void HealthObject::ShowHeroHp() {
    if (auto* bar = HpBar.get()) {
        bar->setMaxValue(MaxHp);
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
    if (CriticalPotionActive()) {
        return true;
    }
    return BattleRules::IsCriticalRoll(random().rangeInclusive(0, 99), bonuses);
}

void HealthObject::PayRewards() {
    const int gold = BattleRules::KillGold(MaxHp);
    const int bonus = BattleRules::KillGoldBonus(gold, AssistanceValue());
    int g = 0;
    if (random().rangeInclusive(0, 99) <= kGemLastRoll) {
        g = random().rangeInclusive(1, 5);
    }
    const int gems = BattleRules::KillGems(g, BattleRules::IsBossStage(StageLevel()));
    if (auto* data = PlayDataManager::current.get()) {
        data->AddGold(static_cast<std::int64_t>(gold) + bonus);
        data->AddGem(gems);
    }
    Rewarded.invoke(gems, gold, bonus);
    // Only how many pieces fly depends on the amount, so the sum is taken where it cannot overflow.
    const std::int64_t paid = std::int64_t{gold} + bonus;
    CoinFlight::FlyOnCurrent(transform().position() + glm::vec3(0.0f, kDamageTextRise * 0.2f, 0.0f),
                             static_cast<int>(std::min<std::int64_t>(paid, CoinFlight::kMostPieces)), gems);
    if (auto* top = TopUI::current.get()) {
        top->OnRefresh();
    }
}
