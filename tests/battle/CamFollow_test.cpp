/*
 * Steps a small runtime and reads the camera's transform back to check how it follows a target.
 * Most tests set a target, change an angle, height or position, and look at the result after one
 * frame or after several seconds. The two differ because x and z are placed at once while the
 * height is eased. The remaining tests cover the one registered camera and the height change made
 * when scenery touches the camera's trigger. Each test builds its own scene, so no angle or height
 * carries over.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/CamFollow.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/physics/body.h"
#include "engine/runtime.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Members initialise in declaration order and each uses the one before it, so the runtime has to
// stay first and the follow component last.
struct CameraScene {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    engine::GameObject& camera = scene.createObject("Main Camera");
    CamFollow& follow = camera.addComponent<CamFollow>();
};

TEST(CamFollow, SettlesBehindTheTargetAlongWorldForwardWhateverItsHeading) {
    for (float heading : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(heading);
        CameraScene world;
        engine::GameObject& hero = world.scene.createObject("Hero");
        // The heading must have no effect: the expected position below is the same for all three
        // values.
        hero.transform().setRotation(engine::yawRotation(heading));
        world.follow.target = engine::Handle<engine::GameObject>(hero);

        world.runtime.stepSeconds(kFrame);
        glm::vec3 at = world.camera.transform().position();
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        EXPECT_FLOAT_EQ(at.z, -2.75f);
        // One frame of easing from the ground: 2.5 × (2 × frame time).
        EXPECT_NEAR(at.y, 2.5f * 2.0f / 60.0f, 1e-5f);

        // At 60 frames a second this is 360 frames, each leaving 29/30 of the gap. About 0.00001
        // of the starting 2.5 is then left, well inside the tolerance.
        world.runtime.run(6.0);
        at = world.camera.transform().position();
        EXPECT_FLOAT_EQ(at.z, -2.75f);
        EXPECT_NEAR(at.y, 2.5f, 1e-3f);
        EXPECT_FLOAT_EQ(world.follow.lookAtAngle, 0.0f);
        const glm::vec3 view = world.camera.transform().forward();
        // The hero stands at the origin, so the negated camera position points at it. A dot
        // product of 1 between two unit vectors means the camera looks straight at the hero.
        const glm::vec3 toHero = glm::normalize(-at);
        EXPECT_NEAR(glm::dot(view, toHero), 1.0f, 1e-5f);
    }
}

TEST(CamFollow, ViewingAngleTurnsTheOrbit) {
    CameraScene world;
    engine::GameObject& hero = world.scene.createObject("Hero");
    hero.transform().setPosition({1.0f, 0.5f, 2.0f});
    world.follow.target = engine::Handle<engine::GameObject>(hero);
    // At 90 degrees the whole 2.75 offset lies along negative x, giving 1 - 2.75 = -1.75, while z
    // equals the hero's own 2.
    world.follow.lookAtAngle = 90.0f;

    world.runtime.stepSeconds(kFrame);
    const glm::vec3 at = world.camera.transform().position();
    EXPECT_NEAR(at.x, 1.0f - 2.75f, 1e-5f);
    EXPECT_NEAR(at.z, 2.0f, 1e-5f);
}

TEST(CamFollow, StaysPutWithoutTarget) {
    CameraScene world;
    engine::GameObject& hero = world.scene.createObject("Hero");
    world.follow.target = engine::Handle<engine::GameObject>(hero);
    world.scene.destroy(hero);
    world.runtime.stepSeconds(kFrame);
    // The position is set after the target is gone, so any later placing would show up as a
    // difference from these coordinates.
    world.camera.transform().setPosition({3.0f, 4.0f, 5.0f});
    world.runtime.run(0.5);
    EXPECT_EQ(world.camera.transform().position(), glm::vec3(3.0f, 4.0f, 5.0f));
}

struct ChangeCase {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; what
    // they change comes in through the parameters.
    void (*change)(CamFollow& follow, engine::GameObject& hero);
    glm::vec3 placed;
};

// A settled camera skips placing itself while nothing changes; any change
// must place it again in the very next frame.
TEST(CamFollow, ASettledCameraFollowsTheNextChangeAtOnce) {
    // One frame of easing is 2 x frame time of the way to the new height.
    const ChangeCase cases[] = {
        {"hero moved",
         [](CamFollow&, engine::GameObject& hero) {
             hero.transform().setPosition({1, 0, 0});
         },
         {1.0f, 2.5f, -2.75f}},
        {"viewing angle",
         [](CamFollow& follow, engine::GameObject&) { follow.lookAtAngle = 90.0f; },
         {-2.75f, 2.5f, 0.0f}},
        {"height",
         [](CamFollow& follow, engine::GameObject&) { follow.height = 1.0f; },
         {0.0f, 2.5f - 1.5f * 2.0f / 60.0f, -2.75f}},
        {"camera moved by hand",
         [](CamFollow& follow, engine::GameObject&) {
             // Moving the camera itself counts as a change too. x and z return at once, but the
             // height starts from 4 and covers 1/30 of the 1.5 down to 2.5, ending at 3.95.
             follow.transform().setPosition({3, 4, 5});
         },
         {0.0f, 4.0f - 1.5f * 2.0f / 60.0f, -2.75f}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CameraScene world;
        engine::GameObject& hero = world.scene.createObject("Hero");
        world.follow.target = engine::Handle<engine::GameObject>(hero);
        world.runtime.run(6.0);
        c.change(world.follow, hero);
        world.runtime.stepSeconds(kFrame);
        const glm::vec3 at = world.camera.transform().position();
        EXPECT_NEAR(at.x, c.placed.x, 1e-4f);
        EXPECT_NEAR(at.y, c.placed.y, 1e-3f);
        EXPECT_NEAR(at.z, c.placed.z, 1e-4f);
    }
}

TEST(CamFollow, SecondCameraLogsAndLeavesTheFirstRegistered) {
    // The capture is created before the second camera so that it is already listening when the
    // error is logged.
    engine::LogCapture capture;
    CameraScene world;
    engine::GameObject& other = world.scene.createObject("Second Camera");
    other.addComponent<CamFollow>();
    EXPECT_EQ(CamFollow::current.get(), &world.follow);
    EXPECT_TRUE(capture.contains(spdlog::level::err, "Not Single camFollow"));
}

struct ContactCase {
    float before;
    int sceneryBodies;
    float after;
};

TEST(CamFollow, SceneryContactLiftsOncePerPhysicsStepIntoTheLowerBand) {
    // A contact adds 0.1 and caps the result at 2.0: 0.55 becomes 0.65, 1.95 stops at 2.0, and 2.5
    // is pulled down to 2.0. Two rocks touching in the same step still add 0.1 once, so 1.0
    // becomes 1.1.
    const ContactCase cases[] = {
        {0.55f, 1, 0.65f},
        {1.95f, 1, 2.0f},
        {2.5f, 1, 2.0f},
        {1.0f, 2, 1.1f},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " with " << c.sceneryBodies << " bodies");
        CameraScene world;
        world.follow.height = c.before;
        auto& trigger = world.camera.addComponent<engine::Body>();
        trigger.setSphere(0.3f);
        trigger.setTrigger(true);
        for (int i = 0; i < c.sceneryBodies; ++i) {
            world.scene.createObject("Rock").addComponent<engine::Body>().setBox({1.0f, 1.0f, 1.0f});
        }
        // Advances by exactly one physics step's worth of time; a longer step could apply the lift
        // more than once.
        world.runtime.stepSeconds(engine::GameClock::fixedDeltaTime());
        EXPECT_NEAR(world.follow.height, c.after, 1e-6f);
    }
}

TEST(CamFollow, NoLiftWithoutContact) {
    CameraScene world;
    auto& trigger = world.camera.addComponent<engine::Body>();
    trigger.setSphere(0.3f);
    trigger.setTrigger(true);
    engine::GameObject& rock = world.scene.createObject("Rock");
    rock.transform().setPosition({5.0f, 0.0f, 0.0f});
    rock.addComponent<engine::Body>();
    world.runtime.run(1.0);
    // A contact would have brought the height down to 2.0, so an unchanged 2.5 proves that none
    // was reported.
    EXPECT_FLOAT_EQ(world.follow.height, 2.5f);
}

}  // namespace
