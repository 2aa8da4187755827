#include "battle/HealthObject.h"

#include <cstdint>

#include "audio/ObjSoundPlayer.h"
#include "battle/FPSDisplay.h"
#include "battle/ObjectSpawner.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/random.h"
#include "game_data/GameDataManager.h"
#include "game_data/PlayDataManager.h"
#include "screens/SceneLoader.h"
#include "screens/TopUI.h"

namespace {

constexpr int kBallDropLastRoll = 20;
constexpr int kGemLastRoll = 49;
constexpr int kBossGems = 70;
constexpr float kHitVolume = 0.6f;

int EquipSlot(int type) {
    auto* data = PlayDataManager::current.get();
    return data != nullptr ? data->GetEquipSlot(type) : 0;
}

int BuffLevel(int index) {
    auto* data = PlayDataManager::current.get();
    return data != nullptr ? data->GetUpgradeLevel(1, index) : 0;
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
        if (auto* spawner = ObjectSpawner::current.get()) {
            spawner->OnAddBall();
        }
    }
    const bool hero = IsHero();
    // The player's equipment and upgrades strengthen the player's hits only: an
    // enemy strikes the hero with its own damage, never critically, or every
    // better weapon would make the enemies deadlier.
    float dmg = Damage;
    bool critical = false;
    if (!hero) {
        dmg = BoostedDamage(Damage);
        critical = RollCritical();
        if (critical) {
            dmg = CriticalDamage(dmg);
        }
    }
    PlayHitSound(critical);
    Hp = Hp - dmg;
    if (auto* meter = FPSDisplay::current.get()) {
        meter->AddDamage(dmg);
    }
    if (!hero) {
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
        if (auto* loader = SceneLoader::current.get()) {
            loader->OnPlayInGame(0);
        }
        return true;
    }
    PayRewards();
    gameObject().destroy();
    SetDpsStopped(true);
    return true;
}

bool HealthObject::IsHero() const { return gameObject().compareTag("Player"); }

float HealthObject::BoostedDamage(float Damage) {
    // Products of equipment values are formed wide: a stored value is nobody's to check.
    const float weapon = static_cast<float>(15LL * EquipSlot(1)) * 0.01f;
    const float upgrade = static_cast<float>(BuffLevel(1)) / 100.0f;
    return (weapon + upgrade) * Damage + Damage;
}

bool HealthObject::RollCritical() {
    if (CriticalPotionActive()) {
        return true;
    }
    const int roll = random().rangeInclusive(0, 99);
    return static_cast<float>(2LL * EquipSlot(2)) * 0.01f * 100.0f + 10.0f > static_cast<float>(roll);
}

float HealthObject::CriticalDamage(float dmg) {
    const float head = static_cast<float>(5LL * EquipSlot(0)) * 0.01f;
    const float upgrade = static_cast<float>(BuffLevel(2)) / 100.0f;
    return dmg + dmg * (head + 0.7f + upgrade);
}

void HealthObject::PayRewards() {
    const int gold = engine::truncateToInt(MaxHp * 0.2f);
    const int bonus =
        engine::roundHalfToEven(static_cast<float>(2LL * EquipSlot(3)) * 0.01f * static_cast<float>(gold));
    int g = 0;
    if (random().rangeInclusive(0, 99) <= kGemLastRoll) {
        g = random().rangeInclusive(1, 5);
    }
    if (StageLevel() % 10 == 0) {
        g = g + kBossGems;
    }
    const int gems = 2 * g;
    if (auto* data = PlayDataManager::current.get()) {
        data->AddGold(static_cast<std::int64_t>(gold) + bonus);
        data->AddGem(gems);
    }
    if (auto* spawner = ObjectSpawner::current.get()) {
        spawner->SetLoadingText(gems, gold, bonus);
    }
    if (auto* top = TopUI::current.get()) {
        top->OnRefresh();
    }
}
