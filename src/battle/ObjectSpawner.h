#pragma once

#include <vector>

#include "battle/BattleContext.h"
#include "battle/BattleRecord.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "screens/MapLoader.h"

class HealthObject;

// The stage loop: keeps exactly one enemy in the arena, counts its fall as a
// cleared stage, and hands out new balls on hits.
//
// A kill happens in two halves, up to a second apart. The felling hit
// (HealthObject::OnDamage) pays at once: gold and gems, the reward summary, the
// top bar, and the enemy object destroyed. This loop counts it at its next step:
// it looks once a second, finds the enemy gone, and only then sounds the
// victory, advances the stage, redraws the stage panel and asks for a fresh
// arena. The loop learns of a fall only by the enemy's absence, so the hit needs
// to know nothing of stages, and the one-second pace also spaces the transition
// and the next enemy. A boss whose clock runs out between the two halves has
// still been beaten (OnBossTimeOut).
class ObjectSpawner : public engine::Component {
  public:
    static inline engine::SingleInstance<ObjectSpawner> current;

    std::vector<engine::TemplateRef> EnemyTemplates;
    // Enemies created and not yet counted as fallen; the loop keeps it at one entry or none.
    std::vector<engine::Handle<engine::GameObject>> SpawnObjectList;
    engine::Handle<MapLoader> loadmap;
    // Where the ball drop goes (the ball inventory, as the scene wires it): every
    // ball of a level leaves, a ball of a level arrives.
    engine::Event<int> BallsRemoved;
    engine::Event<int> BallDropped;
    // Told of every counted victory and lost boss, when the scene has one.
    BattleRecord* Record = nullptr;

    // Needs the progress store and the stage panel; throws without one.
    explicit ObjectSpawner(const BattleContext& context);

    void awake() override;
    void start() override;

    // Stage level squared over two, four times that on a boss stage, stuck at
    // the int32 maximum where the square outgrows it.
    int CalcHp(int level);
    void OnAddBall();
    void SetLoadingText(int gem, int gold, int Addgold);
    void FailedBoss();
    // The boss clock ran out. A boss that fell while it ran out has been
    // beaten: the next Check counts it like any other victory.
    void OnBossTimeOut();
    // Drops and rewards of `fighter` come to this loop; the spawned enemies are
    // connected as they are made, the hero by the scene.
    void Listen(HealthObject& fighter);

    // True when the arena holds a spawned enemy and every one of them is
    // already gone or has fallen: its victory is only waiting for the next Check.
    bool SpawnedEnemiesFallen() const;

  private:
    engine::Routine SpawnLoop();
    // Counts the fallen enemies; true when the arena is empty and Spawn comes next.
    bool Check();
    void Spawn();
    int StageLevel() const;

    BattleContext context_;
};
