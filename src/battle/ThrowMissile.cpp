/*
 * Flies a thrown ball from its spawn point to a fixed end point, in an arc or a straight line, and
 * deals the damage on arrival. SetMoveTarget has to run before the first update, because both
 * loops interpolate between the two points it stores. MoveTimer is the share of the way covered,
 * so MoveSpeed counts flights per second and not distance: at 2 any throw takes half a second.
 */
#include "battle/ThrowMissile.h"

#include <cmath>

#include "audio/ObjSoundPlayer.h"
#include "battle/HealthObject.h"
#include "engine/game_clock.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/transform.h"

// Runs after the hero's SetMoveTarget/SetSlow, so a held missile whose
// template randomises its speed drifts at the drawn speed until Recover.
void ThrowMissile::start() {
    // SpeedRandAdd is the other bound of the draw, not an amount added to MoveSpeed; 1 means no
    // draw.
    if (SpeedRandAdd != 1.0f) {
        MoveSpeed = random().rangeFloat(MoveSpeed, SpeedRandAdd);
    }
}

void ThrowMissile::update() {
    if (ThrowType) {
        ThrowLoop();
    } else {
        StraightLoop();
    }
}

void ThrowMissile::SetMoveTarget(HealthObject& _Targethero) {
    m_SpawnPos = transform().position();
    m_PrePos = m_SpawnPos;
    m_Targethero = engine::Handle<HealthObject>(_Targethero);
    const glm::vec3 aim = _Targethero.transform().position() + engine::kWorldUp * kAimLift +
                          random().insideUnitSphere() * kAimSpread;
    // The end point is pulled back by HitSize along the line of flight: an aim 5 away with HitSize
    // 0.2 leaves a path of 4.8.
    m_MoveTarget = aim - engine::normalizedOrZero(aim - m_SpawnPos) * HitSize;
}

void ThrowMissile::DamageSetting(float _DefaultDamage) { DefaultDamage = _DefaultDamage; }

void ThrowMissile::SetSlow() {
    // At speed 0 MoveTimer stands still, and the ball with it, until Recover. The hold of 0.2 s is
    // then followed by 1 / 1.5, about 0.67 s, of flight.
    MoveSpeed = 0.0f;
    invoke([this] { Recover(); }, kHoldSeconds);
}

void ThrowMissile::Recover() {
    MoveSpeed = kRecoverSpeed;
    ObjSoundPlayer::PlayOnCurrent(SOUNDNAME::SHOOT, 1.0f);
}

bool ThrowMissile::ThrowLoop() {
    MoveTimer += clock().deltaTime() * MoveSpeed;
    glm::vec3 p = engine::lerpClamped(m_SpawnPos, m_MoveTarget, MoveTimer);
    // The lift peaks at 0.5 when MoveTimer is about 0.52; at 1 it is still sin(3) * 0.5, about
    // 0.07 above the end point.
    p += engine::kWorldUp * (std::sin(MoveTimer * kArcFrequency) * kArcHeight);
    transform().setPosition(p);
    // A held missile has no direction of travel; it keeps the facing it has.
    const glm::vec3 travel = engine::normalizedOrZero(p - m_PrePos);
    if (travel != glm::vec3(0.0f)) {
        transform().setRotation(engine::lookRotation(travel));
    }
    m_PrePos = p;
    if (MoveTimer < 1.0f) {
        return false;
    }
    Arrive();
    return true;
}

bool ThrowMissile::StraightLoop() {
    MoveTimer += clock().deltaTime() * MoveSpeed;
    const glm::vec3 p = engine::lerpClamped(m_SpawnPos, m_MoveTarget, MoveTimer);
    transform().setPosition(p);
    // On the end point itself there is nothing left to look at.
    const glm::vec3 ahead = engine::normalizedOrZero(m_MoveTarget - p);
    if (ahead != glm::vec3(0.0f)) {
        transform().setRotation(engine::lookRotation(ahead));
    }
    if (MoveTimer < 1.0f) {
        return false;
    }
    Arrive();
    return true;
}

void ThrowMissile::Arrive() {
    ShowHitEffect();
    // A target that is gone by now takes no damage, but the effect still shows and the ball is
    // still destroyed.
    if (HealthObject* hit = m_Targethero.get()) {
        hit->OnDamage(DefaultDamage);
    }
    gameObject().destroy();
}

void ThrowMissile::ShowHitEffect() {
    if (!HitEffect) {
        return;
    }
    // Only the turn about the vertical axis is passed on, so the effect stays upright however
    // steeply the ball came down.
    const glm::quat heading = engine::yawRotation(engine::yawDegrees(transform().rotation()));
    engine::GameObject& effect = scene().instantiate(*HitEffect, transform().position(), heading);
    effect.transform().setLocalScale(transform().localScale());
}
