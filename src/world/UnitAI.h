#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/nav/nav_agent.h"

class RewardClicker;
class WorldBuyBtn;

// One cat of the world. A cat the player owns wanders about where it was
// placed and now and then shows a reward bubble; one not owned stands still
// under its price button. Its draws come from the world's own random sequence.
// Its widgets reach it by the messages "ActiveUnit" and "SetEvent" (with the
// trigger's name), so that they need not know it.
class UnitAI : public engine::Component {
  public:
    static constexpr float kFirstWander = 2.0f;
    static constexpr int kMinWanderPeriod = 3;
    static constexpr int kMaxWanderPeriod = 19;
    static constexpr int kWanderLow = -2;
    static constexpr int kWanderHigh = 1;
    static constexpr int kMinRewardWait = 15;
    static constexpr int kMaxRewardWait = 29;
    static constexpr float kRunningDistance = 0.1f;

    engine::Handle<RewardClicker> RewardObj;
    engine::Handle<engine::Animator> anim;
    glm::vec3 SpawnPos{0.0f};
    engine::Handle<engine::NavAgent> m_nav;
    int type = 0;
    int m_CatIndex = 0;
    engine::Handle<WorldBuyBtn> BuyUi;
    bool bActiveUnit = false;

    void awake() override;
    void update() override;

    void DataSetting(int index);
    // Starts the cat if the player owns it, and removes its price button.
    void ActiveUnit();
    void RandLoop();
    engine::Routine RewardLoop();
    void SetEvent(const std::string& Triger);

  private:
    void SetState(int state);

    bool running_ = false;
};
