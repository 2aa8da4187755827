/*
 * Flies missiles at a fighter and checks aim, path, facing, arrival, damage and the effect left
 * behind. Each test throws through FlightScene, steps frames of a sixtieth of a second and
 * compares the missile with positions worked out from its own start, end and MoveTimer. MoveTimer
 * runs from 0 to 1 along the path, and at speed 2 a frame adds 1/30, so a flight lasts 30 frames.
 * Arrival destroys the missile, so whatever a test needs afterwards is copied or held by handle
 * beforehand. Random draws are predicted by copying the runtime's generator before the draw
 * happens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <limits>

#include "battle/BattleTestScene.h"
#include "battle/HealthObject.h"
#include "battle/ThrowMissile.h"
#include "engine/math.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
const glm::vec3 kThrowPoint{0.0f, 0.25f, 0.25f};
// NaN never equals itself, so a row marked with it has to be recognised by std::isnan, not by ==.
constexpr float kNoDraw = std::numeric_limits<float>::quiet_NaN();

// A thrown missile and the fighter it flies at. The fighter is the hero, whose
// hits take the damage as it comes, so a test reads the damage off its hit points.
struct FlightScene : BattleTestScene {
    HealthObject* fighter = nullptr;
    engine::TemplateRef hitEffect = engine::makeTemplate("Hit", [](engine::GameObject&) {});

    FlightScene() {
        engine::GameObject& target = scene().createObject("Target");
        target.setTag("Player");
        target.transform().setPosition({0.0f, 0.0f, 4.0f});
        fighter = &target.addComponent<HealthObject>(context());
        fighter->InitHp(100);
        runtime.stepSeconds(kFrame);
    }

    // The object is placed before SetMoveTarget, because start and end points are fixed during the
    // throw: tests read both from the returned missile with no frame in between. The reference is
    // good only until the missile lands.
    ThrowMissile& throwAt(HealthObject& at, float damage = 7.0f) {
        engine::GameObject& object = scene().createObject("Missile");
        object.transform().setPosition(kThrowPoint);
        auto& missile = object.addComponent<ThrowMissile>();
        missile.SetMoveTarget(at);
        missile.DamageSetting(damage);
        return missile;
    }

    // Frames until the missile is gone.
    int framesToArrive(const ThrowMissile& missile, int limit = 200) {
        // The missile is destroyed inside a step, so its existence is asked through a handle. The
        // count starts at 1 for the first frame stepped here, leaving out earlier ones, and -1
        // means it was still flying at the limit.
        engine::Handle<const ThrowMissile> flying(&missile);
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.stepSeconds(kFrame);
            if (!flying.exists()) {
                return frame;
            }
        }
        return -1;
    }
};

TEST(ThrowMissile, DefaultMissileLandsHitSizeShortOfItsAimAfterHalfASecond) {
    FlightScene world;
    // A copy of the generator gives the same scatter the throw is about to draw, without using it
    // up. It must be taken before throwAt, which makes the draw.
    engine::Random preview = world.runtime.random();
    const glm::vec3 aim = glm::vec3(0.0f, 0.3f, 4.0f) + preview.insideUnitSphere() * 0.2f;
    ThrowMissile& missile = world.throwAt(*world.fighter);

    EXPECT_EQ(missile.m_SpawnPos, kThrowPoint);
    EXPECT_NEAR(glm::distance(missile.m_MoveTarget, aim), 0.2f, 1e-5f);
    // Both vectors point from their start towards the aim, so a dot product of 1 puts the
    // shortened end on the line from the throw point, before the aim and not beyond it.
    EXPECT_NEAR(glm::dot(glm::normalize(aim - missile.m_MoveTarget), glm::normalize(aim - kThrowPoint)), 1.0f,
                1e-5f);

    engine::Handle<engine::GameObject> object(missile.gameObject());
    // Stops after 29 frames, with MoveTimer at about 29/30; the thirtieth frame brings the landing
    // and the 7 points of damage, 100 to 93.
    for (int frame = 1; frame < 30; ++frame) {
        world.runtime.stepSeconds(kFrame);
    }
    ASSERT_TRUE(object.exists());
    EXPECT_EQ(world.fighter->GetCurrentHp(), 100.0f);
    world.runtime.stepSeconds(kFrame);
    EXPECT_FALSE(object.exists());
    EXPECT_EQ(world.fighter->GetCurrentHp(), 93.0f);
    EXPECT_EQ(world.scene().findObject("Hit"), nullptr);
}

TEST(ThrowMissile, ArcRisesHalfAUnitAboveTheLineAndFacesItsTravel) {
    FlightScene world;
    ThrowMissile& missile = world.throwAt(*world.fighter);
    const glm::vec3 from = missile.m_SpawnPos;
    const glm::vec3 to = missile.m_MoveTarget;
    glm::vec3 previous = from;
    // The thirtieth frame would destroy the missile, so the checks end one short of it. The rise
    // is sin(3t) / 2: about 0.5 near the middle of the path, and still 0.07 at its end.
    for (int frame = 1; frame < 30; ++frame) {
        world.runtime.stepSeconds(kFrame);
        const float t = missile.MoveTimer;
        const glm::vec3 expected = from + (to - from) * t + glm::vec3(0.0f, std::sin(t * 3.0f) * 0.5f, 0.0f);
        const glm::vec3 at = missile.transform().position();
        ASSERT_NEAR(glm::distance(at, expected), 0.0f, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(glm::dot(missile.transform().forward(), glm::normalize(at - previous)), 1.0f, 1e-4f);
        previous = at;
    }
}

TEST(ThrowMissile, StraightPathRunsOnTheLineLookingAtTheEnd) {
    FlightScene world;
    ThrowMissile& missile = world.throwAt(*world.fighter);
    missile.ThrowType = false;
    for (int frame = 1; frame <= 15; ++frame) {
        world.runtime.stepSeconds(kFrame);
    }
    const float t = missile.MoveTimer;
    const glm::vec3 expected = missile.m_SpawnPos + (missile.m_MoveTarget - missile.m_SpawnPos) * t;
    EXPECT_NEAR(glm::distance(missile.transform().position(), expected), 0.0f, 1e-5f);
    const glm::vec3 ahead = glm::normalize(missile.m_MoveTarget - missile.transform().position());
    EXPECT_NEAR(glm::dot(missile.transform().forward(), ahead), 1.0f, 1e-5f);
    // Fifteen frames have been flown, half the path at 1/30 each, so fifteen remain: the straight
    // path takes as long as the arc.
    EXPECT_EQ(world.framesToArrive(missile), 15);
}

TEST(ThrowMissile, EndPointStaysWhereItWasAimedWhenTheTargetWalksAway) {
    FlightScene world;
    ThrowMissile& missile = world.throwAt(*world.fighter);
    const glm::vec3 fixedEnd = missile.m_MoveTarget;
    world.fighter->transform().setPosition({6.0f, 0.0f, -3.0f});
    world.runtime.stepSeconds(kFrame);
    EXPECT_EQ(missile.m_MoveTarget, fixedEnd);
    EXPECT_EQ(world.framesToArrive(missile), 29);
    // The hit is dealt to the fighter itself, wherever it stands: it has walked to (6, 0, -3), far
    // from the end point, and still loses 7.
    EXPECT_EQ(world.fighter->GetCurrentHp(), 93.0f);
}

TEST(ThrowMissile, DestroyedTargetGetsNothingButTheImpactStillShows) {
    FlightScene world;
    // Off to the side, so the line of flight has a yaw of roughly 47 degrees and an effect left
    // unturned would fail the check below.
    world.fighter->transform().setPosition({4.0f, 0.0f, 4.0f});
    ThrowMissile& missile = world.throwAt(*world.fighter);
    missile.HitEffect = world.hitEffect;
    missile.transform().setLocalScale(glm::vec3(2.0f));
    const glm::vec3 line = missile.m_MoveTarget - missile.m_SpawnPos;
    const glm::vec3 end = missile.m_MoveTarget;
    world.scene().destroy(world.fighter->gameObject());

    EXPECT_EQ(world.framesToArrive(missile), 30);
    EXPECT_EQ(world.lastSound(), "");
    engine::GameObject* effect = world.scene().findObject("Hit");
    ASSERT_NE(effect, nullptr);
    // The impact shows where the arc ends, sin(3) / 2 or about 0.07 above the end point. The
    // effect takes the yaw of the flight line but stays level, and takes over the missile's scale.
    const glm::vec3 landed = end + glm::vec3(0.0f, std::sin(3.0f) * 0.5f, 0.0f);
    EXPECT_NEAR(glm::distance(effect->transform().position(), landed), 0.0f, 1e-4f);
    EXPECT_NEAR(effect->transform().forward().y, 0.0f, 1e-6f);
    EXPECT_NEAR(engine::yawDegrees(effect->transform().rotation()), glm::degrees(std::atan2(line.x, line.z)),
                1e-2f);
    EXPECT_EQ(effect->transform().localScale(), glm::vec3(2.0f));
}

struct SpeedCase {
    const char* name;
    float randAdd;
    bool held;
    float low;  // the drawn range's lower end; kNoDraw for no draw
};

// SpeedRandAdd is the upper end of the range, not an amount added: 4 draws between 2 and 4, not up
// to 6, while 1 means no draw. The draw comes in the first frame, after SetSlow has had its say on
// the lower end.
TEST(ThrowMissile, StartDrawsTheSpeedOnlyWhenTheTemplateAsksForIt) {
    const SpeedCase cases[] = {
        {"no randomisation keeps 2", 1.0f, false, kNoDraw},
        {"2 to 4", 4.0f, false, 2.0f},
        {"a held missile draws from 0", 4.0f, true, 0.0f},
    };
    for (const SpeedCase& c : cases) {
        for (std::uint64_t seed : {3u, 17u, 99u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            FlightScene world;
            world.runtime.random() = engine::Random(seed);
            ThrowMissile& missile = world.throwAt(*world.fighter);
            missile.SpeedRandAdd = c.randAdd;
            if (c.held) {
                missile.SetSlow();
            }
            // Copied after the throw, which has already drawn its scatter, so the next number here
            // is the one the speed will use.
            engine::Random preview = world.runtime.random();
            world.runtime.stepSeconds(kFrame);
            if (std::isnan(c.low)) {
                EXPECT_EQ(missile.MoveSpeed, 2.0f);
                // Equal generators prove that nothing was drawn; an unchanged speed alone would
                // not.
                EXPECT_TRUE(world.runtime.random() == preview);
                continue;
            }
            EXPECT_EQ(missile.MoveSpeed, preview.rangeFloat(c.low, c.randAdd));
            EXPECT_GE(missile.MoveSpeed, c.low);
            EXPECT_LE(missile.MoveSpeed, c.randAdd);
        }
    }
}

TEST(ThrowMissile, HeldMissileWaitsAFifthOfASecondThenSoundsAndFliesAtOneAndAHalf) {
    FlightScene world;
    ThrowMissile& missile = world.throwAt(*world.fighter);
    missile.MoveSpeed = 3.0f;
    missile.SetSlow();
    const glm::quat facing = missile.transform().rotation();
    // Eleven frames are 0.18 s, still inside the wait; the twelfth reaches 0.2 s, and with it come
    // the sound and the new speed.
    for (int frame = 1; frame <= 11; ++frame) {
        world.runtime.stepSeconds(kFrame);
        ASSERT_EQ(missile.transform().position(), kThrowPoint) << "frame " << frame;
    }
    EXPECT_EQ(missile.transform().rotation(), facing);
    EXPECT_EQ(world.lastSound(), "");
    world.runtime.stepSeconds(kFrame);
    EXPECT_EQ(missile.MoveSpeed, 1.5f);
    EXPECT_EQ(world.lastSound(), "SHOOT");
    EXPECT_FLOAT_EQ(world.lastSoundVolume(), 1.0f);
    // At speed 1.5 a frame adds 0.025, so the path needs about 40 frames, against 30 at speed 2.
    // The count begins after the twelve frames already stepped.
    EXPECT_EQ(world.framesToArrive(missile), 41);
    EXPECT_EQ(world.fighter->GetCurrentHp(), 93.0f);
}

}  // namespace
