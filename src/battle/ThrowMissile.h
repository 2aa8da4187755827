#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"

class HealthObject;

// One thrown ball in flight. It flies to a point fixed at the throw, whatever
// the target does meanwhile; arriving is hitting, there is no collision test.
class ThrowMissile : public engine::Component {
  public:
    static constexpr float kAimLift = 0.3f;
    static constexpr float kAimSpread = 0.2f;
    static constexpr float kArcHeight = 0.5f;
    static constexpr float kArcFrequency = 3.0f;
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr float kRecoverSpeed = 1.5f;

    // Template values: a missile template may set these four.
    bool ThrowType = true;
    engine::TemplateRef HitEffect;
    float MoveSpeed = 2.0f;
    float SpeedRandAdd = 1.0f;

    glm::vec3 m_SpawnPos{0.0f};
    glm::vec3 m_MoveTarget{0.0f};
    engine::Handle<HealthObject> m_Targethero;
    float DefaultDamage = 1.0f;
    float MoveTimer = 0.0f;
    float HitSize = 0.2f;
    glm::vec3 m_PrePos{1.0f, 1.0f, 1.0f};

    void start() override;
    void update() override;

    void SetMoveTarget(HealthObject& _Targethero);
    void DamageSetting(float _DefaultDamage);
    void SetSlow();
    void Recover();

    bool ThrowLoop();
    bool StraightLoop();

  private:
    void Arrive();
    void ShowHitEffect();
};
