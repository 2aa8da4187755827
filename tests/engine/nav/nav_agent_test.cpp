/*
 * Drives a navigation agent through a whole runtime in fixed 60 Hz frames and checks its travel,
 * turning, stopping and choice of surface. The usual order is to configure the agent, call
 * setDestination, which plans the path at once, then step frames and read position, velocity and
 * remaining distance. Without a surface holder in its scene the agent walks on open ground, so
 * many tests need no map and can predict positions from speed and time alone.
 */
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/nav/nav_surface_holder.h"
#include "engine/nav/open_ground.h"
#include "engine/runtime.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The frame time the agent reads: the float nearest a 60th of a second.
const float kFrameTime = static_cast<float>(engine::ticksToSeconds(engine::secondsToTicks(kFrame)));

// Bundles a runtime with one agent standing at the origin. Each test, and each parameter set,
// makes its own, so no path or setting carries over.
struct AgentScene {
    engine::Runtime runtime;
    // Must stay below runtime: members are initialised in declaration order, and this one creates
    // its object inside the runtime's scene.
    engine::NavAgent& agent = runtime.scene().createObject("walker").addComponent<engine::NavAgent>();

    glm::vec3 position() const { return agent.transform().position(); }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            runtime.stepSeconds(kFrame);
        }
    }
};

// The agent starts at the origin, so the target's length is the distance to it. The stopping
// distance has to be shorter than that for the prediction to hold.
struct ArrivalCase {
    glm::vec3 target;
    float speed;
    float stoppingDistance;
};

class NavAgentArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(NavAgentArrival, ReachesTheStopPointInTheFramesDistanceOverSpeedPredicts) {
    const ArrivalCase& given = GetParam();
    AgentScene scene;
    scene.agent.setSpeed(given.speed);
    scene.agent.setStoppingDistance(given.stoppingDistance);
    ASSERT_TRUE(scene.agent.setDestination(given.target));

    const double toWalk = glm::length(given.target) - given.stoppingDistance;
    // Uses the frame time the agent reads and rounds up, since the last step is usually a partial
    // one. For 10 units at 3.5 that is 171.4, so 172 frames. One frame earlier the agent must
    // still be short of the stop point, which pins the arrival to that exact frame.
    const int predicted = static_cast<int>(std::ceil(toWalk / (given.speed * kFrameTime)));
    scene.frames(predicted - 1);
    EXPECT_GT(scene.agent.remainingDistance(), given.stoppingDistance + 1e-3f);
    scene.frames(1);
    EXPECT_NEAR(scene.agent.remainingDistance(), given.stoppingDistance, 1e-4f);
    // Pulls the target back along the line to the origin. For (3, 0, 4) with a stopping distance
    // of 0.5 the factor is 1 - 0.5 / 5 = 0.9, giving (2.7, 0, 3.6).
    const glm::vec3 stopPoint = given.target * (1.0f - given.stoppingDistance / glm::length(given.target));
    EXPECT_NEAR(glm::distance(scene.position(), stopPoint), 0.0f, 1e-4f);

    scene.frames(30);
    EXPECT_NEAR(glm::distance(scene.position(), stopPoint), 0.0f, 1e-4f) << "it stays at the stop point";
    EXPECT_EQ(scene.agent.velocity(), glm::vec3(0.0f));
}

// The frame quotients of these cases are about 171.4, 172.5 and 67.5. A new case should also stay
// clear of a whole number, where float rounding could shift the predicted frame by one.
INSTANTIATE_TEST_SUITE_P(Cases, NavAgentArrival,
                         ::testing::Values(ArrivalCase{{10.0f, 0.0f, 0.0f}, 3.5f, 0.0f},
                                           ArrivalCase{{0.0f, 0.0f, -7.0f}, 2.0f, 1.25f},
                                           ArrivalCase{{3.0f, 0.0f, 4.0f}, 4.0f, 0.5f}));

TEST(NavAgent, RemainingDistanceBeforeWhileAndAfterWalking) {
    AgentScene scene;
    scene.agent.setSpeed(2.0f);
    EXPECT_FALSE(scene.agent.hasPath());
    EXPECT_EQ(scene.agent.remainingDistance(), 0.0f);

    ASSERT_TRUE(scene.agent.setDestination({0.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(scene.agent.hasPath());
    EXPECT_FLOAT_EQ(scene.agent.remainingDistance(), 5.0f);

    scene.frames(60);
    EXPECT_NEAR(scene.agent.remainingDistance(), 3.0f, 1e-3f);
    EXPECT_NEAR(glm::length(scene.agent.velocity()), 2.0f, 1e-3f);

    // The 5 units at speed 2 take 150 frames; with the 60 above this makes 151, one to spare for
    // rounding. The destination remains readable after the path is dropped.
    scene.frames(91);
    EXPECT_FALSE(scene.agent.hasPath()) << "reaching the end itself drops the path";
    EXPECT_EQ(scene.agent.remainingDistance(), 0.0f);
    EXPECT_EQ(scene.agent.destination(), glm::vec3(0.0f, 0.0f, 5.0f));
}

TEST(NavAgent, AnAgentWithinItsStoppingDistanceKeepsThePathAndTheRemainder) {
    AgentScene scene;
    scene.agent.setStoppingDistance(1.0f);
    ASSERT_TRUE(scene.agent.setDestination({4.0f, 0.0f, 0.0f}));
    // The 3 units to the stop point take under a second at the default speed, so most of these
    // frames are spent waiting. Unlike an arrival at the end itself, this keeps the path and
    // reports the distance left.
    scene.frames(120);
    EXPECT_TRUE(scene.agent.hasPath());
    EXPECT_NEAR(scene.agent.remainingDistance(), 1.0f, 1e-4f);
    EXPECT_NEAR(scene.position().x, 3.0f, 1e-4f);
}

TEST(NavAgent, StoppingHoldsTheAgentAndResumingWalksOnAlongThePath) {
    AgentScene scene;
    scene.agent.setSpeed(1.0f);
    ASSERT_TRUE(scene.agent.setDestination({3.0f, 0.0f, 0.0f}));
    scene.frames(60);
    // One second at speed 1 has covered 1 of the 3 units. Stopping must zero the velocity but
    // leave the path and its remaining 2 units for the resume further down.
    scene.agent.setStopped(true);
    const glm::vec3 heldAt = scene.position();
    scene.frames(60);
    EXPECT_EQ(scene.position(), heldAt);
    EXPECT_EQ(scene.agent.velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(scene.agent.hasPath());
    EXPECT_NEAR(scene.agent.remainingDistance(), 2.0f, 1e-3f);

    ASSERT_TRUE(scene.agent.setDestination({3.0f, 0.0f, 0.0f})) << "a stopped agent still takes a new path";
    scene.frames(10);
    EXPECT_EQ(scene.position(), heldAt);

    scene.agent.setStopped(false);
    scene.frames(120);
    EXPECT_NEAR(scene.position().x, 3.0f, 1e-4f);
    EXPECT_FALSE(scene.agent.hasPath());

    // Arrival is still noticed while stopped: the new path has no length, so a single frame clears
    // it without any movement.
    scene.agent.setStopped(true);
    ASSERT_TRUE(scene.agent.setDestination(scene.position()));
    scene.frames(1);
    EXPECT_FALSE(scene.agent.hasPath()) << "a stopped agent that is already there is done";
}

TEST(NavAgent, AnAgentThatStoodStillWalksInTheFrameAfterItIsGivenAPath) {
    AgentScene scene;
    scene.frames(30);
    ASSERT_TRUE(scene.agent.setDestination({0.0f, 0.0f, 5.0f}));
    scene.frames(1);
    // One frame covers 3.5 / 60, about 0.058 units. A frame of delay would leave z at 0, and
    // counting the 30 idle frames as well would put it near 1.8.
    EXPECT_FLOAT_EQ(scene.position().z, 3.5f * kFrameTime);
    scene.frames(200);
    ASSERT_FALSE(scene.agent.hasPath());
    // The walk of 5 units ended well within the 200 frames, so the agent has been idle again. The
    // same single step must now come off z = 5.
    ASSERT_TRUE(scene.agent.setDestination({0.0f, 0.0f, 0.0f}));
    scene.frames(1);
    EXPECT_FLOAT_EQ(scene.position().z, 5.0f - 3.5f * kFrameTime) << "and again after arriving";
}

TEST(NavAgent, TurnsTowardItsMovementAtTheAngularSpeed) {
    struct Case {
        bool updateRotation;
        float headingAfterHalfSecond;
        float headingAfterOneSecond;
    };
    for (const Case& given : {Case{true, 45.0f, 90.0f}, Case{false, 0.0f, 0.0f}}) {
        AgentScene scene;
        scene.agent.setAngularSpeed(90.0f);
        scene.agent.setUpdateRotation(given.updateRotation);
        ASSERT_TRUE(scene.agent.setDestination({100.0f, 0.0f, 0.0f}));  // +X: a heading of 90
        scene.frames(30);
        EXPECT_NEAR(engine::yawDegrees(scene.agent.transform().rotation()), given.headingAfterHalfSecond,
                    0.01f);
        // This makes 90 frames in all, or 1.5 seconds. At 90 degrees a second an unlimited turn
        // would read 135, so a reading of 90 shows that it ends on the direction of movement. The
        // target is 100 units off, so the agent is still walking by then.
        scene.frames(60);
        EXPECT_NEAR(engine::yawDegrees(scene.agent.transform().rotation()), given.headingAfterOneSecond,
                    0.01f)
            << "and no further";
    }
}

TEST(NavAgent, AccelerationRampsUpAndBrakesToAHaltAtTheEnd) {
    AgentScene scene;
    scene.agent.setSpeed(4.0f);
    scene.agent.setAcceleration(2.0f);
    ASSERT_TRUE(scene.agent.setDestination({20.0f, 0.0f, 0.0f}));
    scene.frames(60);
    EXPECT_NEAR(scene.position().x, 1.0f, 0.05f) << "a t squared over 2";
    EXPECT_NEAR(scene.agent.velocity().x, 2.0f, 0.05f);

    // Two seconds up to speed, four at speed, two to brake.
    float farthest = 0.0f;
    // Starts at 60 for the frames already stepped above. The limit of 1000 in the loop keeps an
    // agent that does not arrive from hanging the test.
    int framesToArrive = 60;
    while (scene.agent.hasPath() && framesToArrive < 1000) {
        scene.frames(1);
        ++framesToArrive;
        farthest = std::max(farthest, scene.position().x);
        EXPECT_LE(glm::length(scene.agent.velocity()), 4.0f + 1e-3f);
    }
    // Speeding up to 4 at 2 per second takes 2 seconds and 4 units, and braking takes the same.
    // The 12 units between them last 3 seconds at full speed, 7 in total.
    EXPECT_NEAR(framesToArrive * kFrame, 7.0, 0.1);
    EXPECT_LE(farthest, 20.0f + 1e-4f) << "no overshoot";
    EXPECT_NEAR(scene.position().x, 20.0f, 1e-4f);
}

TEST(NavAgent, WalksTheNewestSurfaceOfItsSceneAndOpenGroundWithoutOne) {
    AgentScene scene;
    scene.agent.transform().setPosition({0.0f, 2.0f, 0.0f});
    ASSERT_TRUE(scene.agent.setDestination({9.0f, 7.0f, 0.0f}));
    // The requested height of 7 is replaced by the agent's own 2, as open ground is a plane at the
    // height where the agent stands.
    EXPECT_EQ(scene.agent.destination(), glm::vec3(9.0f, 2.0f, 0.0f)) << "open ground at its own height";

    auto& oldMap = scene.runtime.scene().createObject("old map").addComponent<engine::NavSurfaceHolder>();
    oldMap.setSurface(std::make_shared<engine::OpenGround>(2.0f, glm::vec2(-5.0f), glm::vec2(5.0f)));
    auto& newMap = scene.runtime.scene().createObject("new map").addComponent<engine::NavSurfaceHolder>();
    newMap.setSurface(std::make_shared<engine::OpenGround>(2.0f, glm::vec2(-3.0f), glm::vec2(3.0f)));
    ASSERT_TRUE(scene.agent.setDestination({9.0f, 0.0f, -9.0f}));
    // The two maps overlap and differ in extent, so the clamped corner tells which one was used: 3
    // for the newer, 5 for the older.
    EXPECT_EQ(scene.agent.destination(), glm::vec3(3.0f, 2.0f, -3.0f));

    newMap.gameObject().destroy();
    // A frame is stepped after destroy() before the older map is expected to take over. Hiding the
    // old map further down needs no such frame.
    scene.frames(1);
    ASSERT_TRUE(scene.agent.setDestination({9.0f, 0.0f, -9.0f}));
    EXPECT_EQ(scene.agent.destination(), glm::vec3(5.0f, 2.0f, -5.0f));

    oldMap.gameObject().hide();
    ASSERT_TRUE(scene.agent.setDestination({9.0f, 0.0f, -9.0f}));
    EXPECT_EQ(scene.agent.destination(), glm::vec3(9.0f, 2.0f, -9.0f));
}

TEST(NavAgent, AFollowersSmallStepsKeepThePathUntilTheTargetHasMovedFarEnough) {
    AgentScene scene;
    auto& map = scene.runtime.scene().createObject("map").addComponent<engine::NavSurfaceHolder>();
    map.setSurface(std::make_shared<engine::OpenGround>(0.0f, glm::vec2(-20.0f), glm::vec2(20.0f)));
    ASSERT_TRUE(scene.agent.setDestination({10.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(scene.agent.setDestination({10.0f, 0.0f, 0.2f}));
    EXPECT_EQ(scene.agent.destination(), glm::vec3(10.0f, 0.0f, 0.0f)) << "within the replanning distance";
    // The distance is measured from the destination kept, not from the last request: this target
    // is just 0.1 from the previous one but 0.3 from the path's end, and that triggers a new path.
    // The skipped request above still returned true.
    ASSERT_TRUE(scene.agent.setDestination({10.0f, 0.0f, 0.3f}));
    EXPECT_EQ(scene.agent.destination(), glm::vec3(10.0f, 0.0f, 0.3f));
}

// Two runtimes live side by side here. If the other scene's small ground were picked up, the
// destination would be clamped to x = 1.
TEST(NavAgent, AnotherScenesSurfaceIsNotWalked) {
    engine::Runtime other;
    other.scene().createObject("map").addComponent<engine::NavSurfaceHolder>().setSurface(
        std::make_shared<engine::OpenGround>(0.0f, glm::vec2(-1.0f), glm::vec2(1.0f)));
    AgentScene scene;
    ASSERT_TRUE(scene.agent.setDestination({4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(scene.agent.destination(), glm::vec3(4.0f, 0.0f, 0.0f));
}

TEST(NavAgent, WarpPlacesTheAgentOnTheSurfaceAndDropsThePath) {
    AgentScene scene;
    scene.runtime.scene().createObject("map").addComponent<engine::NavSurfaceHolder>().setSurface(
        std::make_shared<engine::OpenGround>(0.5f, glm::vec2(-2.0f), glm::vec2(2.0f)));
    ASSERT_TRUE(scene.agent.setDestination({1.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(scene.agent.warp({-8.0f, 3.0f, 1.0f}));
    // Warping goes through the surface as well: x is clamped from -8 to the edge at -2 and the
    // height becomes the ground's 0.5. The frames below show that no leftover path pulls the agent
    // away.
    EXPECT_EQ(scene.position(), glm::vec3(-2.0f, 0.5f, 1.0f));
    EXPECT_FALSE(scene.agent.hasPath());
    scene.frames(10);
    EXPECT_EQ(scene.position(), glm::vec3(-2.0f, 0.5f, 1.0f));
}

TEST(NavAgent, BadRequestsAreRefusedAndChangeNothing) {
    // Created before the refused calls so that their warnings are captured.
    engine::LogCapture log;
    AgentScene scene;
    ASSERT_TRUE(scene.agent.setDestination({2.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(scene.agent.setDestination({NAN, 0.0f, 0.0f}));
    EXPECT_FALSE(scene.agent.warp({0.0f, INFINITY, 0.0f}));
    EXPECT_EQ(scene.agent.destination(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(scene.agent.hasPath());

    // A refused setter keeps the previous value, here the defaults of 3.5, 0, instant acceleration
    // and 120. NaN deserves its own case because it compares false with everything, so a check
    // such as value < 0 would let it through. Zero acceleration is refused as well as negative
    // values.
    scene.agent.setSpeed(-1.0f);
    scene.agent.setStoppingDistance(NAN);
    scene.agent.setAcceleration(0.0f);
    scene.agent.setAngularSpeed(-5.0f);
    EXPECT_EQ(scene.agent.speed(), 3.5f);
    EXPECT_EQ(scene.agent.stoppingDistance(), 0.0f);
    EXPECT_EQ(scene.agent.acceleration(), engine::NavAgent::kInstantAcceleration);
    EXPECT_EQ(scene.agent.angularSpeed(), 120.0f);
    EXPECT_TRUE(log.contains(spdlog::level::warn, "Navigation agent on 'walker' refused a speed of -1"));
}

}  // namespace
