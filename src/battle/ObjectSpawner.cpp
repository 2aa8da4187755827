/*
 * Drives the stage with one routine that alternates between looking for fallen enemies and
 * spawning the next. A listed enemy that no longer exists counts as a win and raises the stage
 * level, while a boss timeout destroys what is listed and may set the stage back. Both paths share
 * SpawnObjectList, so what it holds decides whether a win is counted. Events from each spawned
 * HealthObject are passed on to the ball listeners and the loading text.
 */
#include "battle/ObjectSpawner.h"

#include <string>

#include "audio/ObjSoundPlayer.h"
#include "battle/HealthObject.h"
#include "battle/StageUIInfo.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "game_data/BattleRules.h"
#include "game_data/PlayDataManager.h"
#include "text/LanguageMgr.h"

namespace {

constexpr float kStepSeconds = 1.0f;
constexpr float kSpawnYaw = -90.0f;
constexpr int kVictoryText = 12;
constexpr int kLoseText = 13;
// The lowest stage from which a lost boss can go back nine levels without leaving the stage range.
constexpr int kLowestStageToGoBack = 9;

void PlaySound(SOUNDNAME type) { ObjSoundPlayer::PlayOnCurrent(type, 1.0f); }

}  // namespace

ObjectSpawner::ObjectSpawner(const BattleContext& context) : context_(context) {
    RequirePiece(context.Store.exists(), "ObjectSpawner", "the progress store (PlayDataManager)");
    RequirePiece(context.StagePanel.exists(), "ObjectSpawner", "the stage panel (StageUIInfo)");
}

void ObjectSpawner::awake() { current.claim(*this, "Not single ObjectSpawner"); }

void ObjectSpawner::start() {
    if (!EnemyTemplates.empty()) {
        startRoutine(SpawnLoop());
    }
    context_.StagePanel->OnRefresh();
}

engine::Routine ObjectSpawner::SpawnLoop() {
    // The loop opens with a Check, which finds the list empty and returns true, so the first enemy
    // comes one step later. After a fall, Check notices at its next turn and the new enemy follows
    // a second after that.
    bool spawnNext = false;
    while (true) {
        if (spawnNext) {
            Spawn();
            spawnNext = false;
        } else {
            spawnNext = Check();
        }
        co_await engine::WaitSeconds{kStepSeconds};
    }
}

bool ObjectSpawner::Check() {
    for (std::size_t i = 0; i < SpawnObjectList.size();) {
        if (SpawnObjectList[i].exists()) {
            ++i;
            continue;
        }
        PlaySound(SOUNDNAME::VICTORY);
        if (auto* map = loadmap.get()) {
            map->SetLoadingText(LanguageMgr::MsgOf(kVictoryText));
        }
        // Erasing moves the next entry into slot i, so i must not advance here.
        SpawnObjectList.erase(SpawnObjectList.begin() + static_cast<std::ptrdiff_t>(i));
        context_.Store->AddStageLevel();
        if (Record != nullptr) {
            ++Record->EnemiesFelled;
        }
        context_.StagePanel->OnRefresh();
    }
    if (!SpawnObjectList.empty()) {
        return false;
    }
    if (auto* map = loadmap.get()) {
        map->OnRefresh();
    }
    return true;
}

void ObjectSpawner::Spawn() {
    if (EnemyTemplates.empty()) {
        return;
    }
    const int last = static_cast<int>(EnemyTemplates.size()) - 1;
    const engine::TemplateRef& chosen =
        EnemyTemplates[static_cast<std::size_t>(random().rangeInclusive(0, last))];
    // With an empty template nothing joins the list, so the next Check returns true again and a
    // new draw follows two steps after this one.
    if (!chosen) {
        return;
    }
    engine::GameObject& enemy =
        scene().instantiate(*chosen, transform().position(), engine::yawRotation(kSpawnYaw));
    if (auto* health = enemy.getComponent<HealthObject>()) {
        health->InitHp(CalcHp(StageLevel()));
        Listen(*health);
    }
    const float size = context_.StagePanel->GetMonSize();
    enemy.transform().setLocalScale(glm::vec3(size));
    SpawnObjectList.emplace_back(enemy);
}

int ObjectSpawner::StageLevel() const { return context_.Store->GetStageLevel(); }

int ObjectSpawner::CalcHp(int level) { return BattleRules::EnemyHp(level); }

void ObjectSpawner::OnAddBall() {
    // The draw is made even when nothing listens, so the random sequence of a
    // battle does not depend on which screens the scene holds.
    const BallDropBand band = BattleRules::BallDropAt(StageLevel());
    // A RemoveUpTo of 3 removes levels 1, 2 and 3, and 0 removes none. The draw below leaves out
    // its upper bound: 2 and 5 give 2, 3 or 4.
    for (int level = 1; level <= band.RemoveUpTo; ++level) {
        BallsRemoved.invoke(level);
    }
    BallDropped.invoke(random().rangeExclusive(band.Lowest, band.HighestExclusive));
}

void ObjectSpawner::SetLoadingText(int gem, int gold, int Addgold) {
    if (auto* map = loadmap.get()) {
        map->SetLoadingText(gem, gold, Addgold);
    }
}

void ObjectSpawner::FailedBoss() {
    PlaySound(SOUNDNAME::GAMEOVER);
    if (auto* map = loadmap.get()) {
        map->SetLoadingText(LanguageMgr::MsgOf(kLoseText));
    }
    for (const auto& spawned : SpawnObjectList) {
        if (auto* enemy = spawned.get()) {
            enemy->destroy();
        }
    }
    // Without this the next Check would take the destroyed enemies for wins and raise the stage.
    SpawnObjectList.clear();
    if (Record != nullptr) {
        ++Record->BossesLost;
    }
    // Nine levels back from a boss below stage 9 would leave the stage negative;
    // there the player simply replays the stage.
    if (StageLevel() >= kLowestStageToGoBack) {
        context_.Store->DownStageLevel();
    }
    context_.StagePanel->OnRefresh();
}

void ObjectSpawner::OnBossTimeOut() {
    // A beaten enemy waits in the list until the next Check; a timeout in that gap must not turn
    // the win into a loss.
    if (SpawnedEnemiesFallen()) {
        return;
    }
    FailedBoss();
}

void ObjectSpawner::Listen(HealthObject& fighter) {
    fighter.BallDropRolled.add(*this, [this] { OnAddBall(); });
    fighter.Rewarded.add(*this,
                         [this](int gem, int gold, int Addgold) { SetLoadingText(gem, gold, Addgold); });
}

bool ObjectSpawner::SpawnedEnemiesFallen() const {
    // An empty list means no enemy was beaten, so a timeout then goes on to FailedBoss.
    if (SpawnObjectList.empty()) {
        return false;
    }
    for (const auto& spawned : SpawnObjectList) {
        auto* enemy = spawned.get();
        // A handle that gives null is an enemy already destroyed, while m_Die covers one that has
        // fallen but still exists. An enemy without a HealthObject counts as standing.
        if (enemy == nullptr) {
            continue;
        }
        auto* health = enemy->getComponent<HealthObject>();
        if (health == nullptr || !health->m_Die) {
            return false;
        }
    }
    return true;
}
