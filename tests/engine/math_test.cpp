/*
 * Pins down the numeric contract of the engine's math helpers: saturating float-to-int conversion,
 * angles in degrees, rotations built from directions or yaw, clamped interpolation and small
 * vector utilities. Most tests run a table of inputs and results through a loop and print the
 * failing input. Headings go through expectHeading and vectors through expectNear. The heading
 * checks themselves lean on deltaAngle, so when the deltaAngle test fails, look at it before the
 * rotation tests. The convention throughout is heading 0 along +Z and 90 along +X, with +Y up.
 */
#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace engine {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Compares component by component, so the tolerance bounds each axis and not the distance between
// the points. A tolerance of 0 demands equal values, and a NaN component fails because its
// difference is not within any tolerance.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Headings are compared on the circle, so that 359.9999 and 0 agree.
void expectHeading(float actual, float expected, const char* what) {
    // The sign of the turn does not matter here, since the result is compared with 0 on both
    // sides. The raw angle is added to the message because the reported difference alone would not
    // show which heading was read.
    EXPECT_NEAR(deltaAngle(actual, expected), 0.0f, 1e-3f) << what << ": " << actual;
}

// Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4, and the negatives mirror them.
// Inputs beyond the int32_t range, infinities included, saturate to the nearer limit and NaN
// becomes 0, so a caller gets a defined integer for those too.
TEST(RoundHalfToEven, FloatCases) {
    const struct {
        float value;
        int32_t expected;
    } cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.5f, 0},
        {-0.5f, 0},
        {1.5f, 2},
        {12.5f, 12},
        {13.5f, 14},
        {2.4f, 2},
        {-2.6f, -3},
        {0.49999997f, 0},  // floor(x + 0.5) gets this one wrong
        {2.5000002f, 3},
        {37.5f, 38},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, kMax},
        {-2147483648.0f, kMin},
        {3.0e9f, kMax},
        {-3.0e9f, kMin},
        {kInfinity, kMax},
        {-kInfinity, kMin},
        {kNaN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
    }
}

// Doubles can hold halves next to the integer limits, which floats cannot. 2147483646.5 ties down
// to the even 2147483646, whereas 2147483647.5 ties up to 2^31, which no longer fits and saturates
// to kMax. At the other end -2147483647.5 reaches kMin by rounding alone.
TEST(RoundHalfToEven, DoubleCases) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {0.49999999999999994, 0},
        {2.5, 2},
        {-1.5, -2},
        {2147483646.5, 2147483646},
        {2147483647.4, kMax},
        {2147483647.5, kMax},
        {-2147483647.5, kMin},
        {-2147483648.5, kMin},
        {4503599627370497.0, kMax},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfToEven(c.value), c.expected) << c.value;
    }
}

// The fraction is dropped before the range matters: 2147483647.9 and -2147483648.9 truncate to the
// limits themselves, while -2147483649.0 is past the end and has to be clamped. As with rounding,
// NaN gives 0.
TEST(TruncateToInt, TowardZeroAndSaturating) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {-2147483648.9, kMin},
        {-2147483649.0, kMin},
        {1e20, kMax},
        {-1e20, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncateToInt(c.value), c.expected) << c.value;
    }
    // Float arguments follow the same rules. Near 2^31 floats lie 128 apart, so 2147483520 is the
    // last one that fits and the next, 2147483648, must saturate.
    EXPECT_EQ(truncateToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(truncateToInt(2147483648.0f), kMax);
    EXPECT_EQ(truncateToInt(-2147483648.0f), kMin);
    EXPECT_EQ(truncateToInt(-kInfinity), kMin);
    EXPECT_EQ(truncateToInt(kNaN), 0);
}

// Results lie in (-180, 180]: a half turn reads +180 whichever way it is asked, and 0 to 181
// becomes -179. Whole turns in the inputs drop out, so 720 to 10 is 10. The -1e-6 case must keep
// its tiny value; wrapping it into 0 to 360 first would round it to 360 and lose it.
TEST(Angles, DeltaAngleIsTheShortestTurn) {
    const struct {
        float from;
        float to;
        float expected;
    } cases[] = {
        {0.0f, 90.0f, 90.0f},   {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
        {180.0f, 0.0f, 180.0f}, {0.0f, -180.0f, 180.0f}, {0.0f, 181.0f, -179.0f}, {0.0f, 540.0f, 180.0f},
        {720.0f, 10.0f, 10.0f}, {-10.0f, 10.0f, 20.0f},  {0.0f, 360.0f, 0.0f},    {0.0f, -1e-6f, -1e-6f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(deltaAngle(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
}

// The blend follows the signed shortest turn. From 0 to 270 that turn is -90, so half of it lands
// on 315, and from 300 to 60 it is +120, so a quarter lands on 330. Factors of 2 and -1 act as 1
// and 0. From -90 to 90 both ways are equally long, and the expected 0 comes from taking the
// positive one.
TEST(Angles, LerpAngleGoesTheShorterWayWithClampedFactor) {
    const struct {
        float a;
        float b;
        float t;
        float expectedHeading;
    } cases[] = {
        {350.0f, 10.0f, 0.5f, 0.0f}, {10.0f, 350.0f, 0.5f, 0.0f}, {0.0f, 270.0f, 0.5f, 315.0f},
        {0.0f, 90.0f, 2.0f, 90.0f},  {0.0f, 90.0f, -1.0f, 0.0f},  {300.0f, 60.0f, 0.25f, 330.0f},
        {-90.0f, 90.0f, 0.5f, 0.0f}, {45.0f, 45.0f, 0.7f, 45.0f},
    };
    for (const auto& c : cases) {
        expectHeading(lerpAngle(c.a, c.b, c.t), c.expectedHeading, "lerpAngle");
    }
}

// The last case guards the upper bound: -1e-6 + 360 rounds to exactly 360 in float, so a plain add
// would break the half-open range [0, 360). The expected answer there is 0.
TEST(Angles, WrapDegreesStaysBelow360) {
    const float cases[][2] = {{0.0f, 0.0f}, {360.0f, 0.0f}, {-90.0f, 270.0f}, {725.0f, 5.0f}, {-1e-6f, 0.0f}};
    for (const auto& c : cases) {
        float wrapped = wrapDegrees(c[0]);
        EXPECT_GE(wrapped, 0.0f) << c[0];
        EXPECT_LT(wrapped, 360.0f) << c[0];
        EXPECT_NEAR(wrapped, c[1], 1e-4f) << c[0];
    }
}

TEST(Rotations, LookRotationFacesEachQuarterAndYawReadsItBack) {
    const struct {
        glm::vec3 forward;
        float heading;
    } cases[] = {
        {{0.0f, 0.0f, 1.0f}, 0.0f},    {{1.0f, 0.0f, 0.0f}, 90.0f},
        {{0.0f, 0.0f, -1.0f}, 180.0f}, {{-1.0f, 0.0f, 0.0f}, 270.0f},
        {{2.0f, 0.0f, 2.0f}, 45.0f},   {{1.0f, 5.0f, 0.0f}, 90.0f},  // pitch does not disturb the heading
    };
    for (const auto& c : cases) {
        glm::quat rotation = lookRotation(c.forward);
        expectHeading(yawDegrees(rotation), c.heading, "yawDegrees");
        // Checks yawRotation on its own against the flattened, normalised direction, so an error
        // shared by lookRotation and yawDegrees cannot hide behind a matching round trip.
        expectNear(forwardOf(yawRotation(c.heading)), glm::normalize(horizontal(c.forward)), 1e-5f,
                   "yawRotation");
    }
}

TEST(Rotations, LookRotationCarriesForwardOntoTheDirectionWithoutRoll) {
    const glm::vec3 directions[] = {{0.0f, 0.0f, 1.0f},
                                    {1.0f, 1.0f, 0.0f},
                                    {0.0f, -1.0f, 2.0f},
                                    {3.0f, 4.0f, -5.0f},
                                    {-0.2f, 0.0f, -0.1f}};
    // None of these directions is vertical, which the roll checks need: looking straight up or
    // down would bring the up vector's y to 0. Their lengths differ from 1 on purpose in several
    // cases, as lookRotation has to normalise its input.
    for (glm::vec3 direction : directions) {
        glm::quat rotation = lookRotation(direction);
        EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        expectNear(forwardOf(rotation), glm::normalize(direction), 1e-5f, "forward");
        EXPECT_NEAR(rightOf(rotation).y, 0.0f, 1e-5f);  // the horizon stays level
        // A level right side alone would also accept a view rolled by 180 degrees; requiring up to
        // point upwards rules that out.
        EXPECT_GT(upOf(rotation).y, 0.0f);
    }
    // The joystick case: pushing up with the camera facing +X walks towards +X.
    expectNear(lookRotation({1.0f, 0.0f, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f), {1.0f, 0.0f, 0.0f}, 1e-5f,
               "joystick");
}

// Covers inputs that give no usable direction or no usable up. Zero and NaN directions must yield
// the exact identity, hence the plain equality; the quaternion constructor takes w first.
TEST(Rotations, LookRotationDegenerateCases) {
    glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(lookRotation(glm::vec3(0.0f)), identity);
    EXPECT_EQ(lookRotation(glm::vec3(kNaN)), identity);

    // Straight up and down: a plain pitch, right side still +X.
    for (float sign : {1.0f, -1.0f}) {
        glm::quat rotation = lookRotation({0.0f, sign * 3.0f, 0.0f});
        expectNear(forwardOf(rotation), {0.0f, sign, 0.0f}, 1e-6f, "pole forward");
        expectNear(rightOf(rotation), {1.0f, 0.0f, 0.0f}, 1e-6f, "pole right");
        expectHeading(yawDegrees(rotation), 0.0f, "pole heading");
    }
    // Forward along a custom up falls back to a perpendicular top.
    glm::quat rotation = lookRotation({1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    expectNear(forwardOf(rotation), {1.0f, 0.0f, 0.0f}, 1e-6f, "custom up forward");
    // With forward parallel to the given up, the roll is left open. The test therefore asks for a
    // perpendicular top and not for a particular one.
    EXPECT_NEAR(glm::dot(upOf(rotation), forwardOf(rotation)), 0.0f, 1e-6f);
}

TEST(Rotations, YawDegreesIgnoresPitchAndRollAndNeverReads360) {
    // The pitch is the right-hand factor, so it acts first and the yaw then turns the result. At
    // 90 degrees forward points straight down and has no horizontal part, so the heading cannot be
    // taken from forward alone.
    glm::quat pitchedDown = yawRotation(120.0f) * glm::angleAxis(glm::radians(90.0f), kWorldRight);
    expectHeading(yawDegrees(pitchedDown), 120.0f, "pitched to the ground");
    glm::quat pitchedUp = yawRotation(200.0f) * glm::angleAxis(glm::radians(-90.0f), kWorldRight);
    expectHeading(yawDegrees(pitchedUp), 200.0f, "pitched to the sky");
    glm::quat rolled = yawRotation(30.0f) * glm::angleAxis(glm::radians(40.0f), kWorldForward);
    expectHeading(yawDegrees(rolled), 30.0f, "rolled");

    // A yaw of -1e-5 plus 360 rounds to 360 in float, the value the strict upper bound excludes.
    // The others check that whole turns and negative yaws come back as the same heading, 450 as 90
    // for instance.
    for (float degrees : {-1e-5f, 360.0f, -90.0f, 450.0f}) {
        float heading = yawDegrees(yawRotation(degrees));
        EXPECT_GE(heading, 0.0f) << degrees;
        EXPECT_LT(heading, 360.0f) << degrees;
        expectHeading(heading, degrees, "round trip");
    }
}

// From 350 to 10 the short way is 20 degrees through 0, so the midpoint reads 0; the long way
// would read 180. Factors outside 0 to 1 stop at the ends.
TEST(Rotations, SlerpClampedTakesTheShortWay) {
    glm::quat from = yawRotation(350.0f);
    glm::quat to = yawRotation(10.0f);
    expectHeading(yawDegrees(slerpClamped(from, to, 0.5f)), 0.0f, "half way");
    expectHeading(yawDegrees(slerpClamped(from, to, 3.0f)), 10.0f, "clamped above");
    expectHeading(yawDegrees(slerpClamped(from, to, -1.0f)), 350.0f, "clamped below");
}

TEST(Interpolation, LerpsClampTheFactor) {
    EXPECT_FLOAT_EQ(lerpClamped(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(lerpClamped(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(lerpClamped(2.0f, 4.0f, -0.5f), 2.0f);
    expectNear(lerpClamped(glm::vec3(0.0f), glm::vec3(2.0f, -4.0f, 6.0f), 0.5f), {1.0f, -2.0f, 3.0f}, 0.0f,
               "half");
    expectNear(lerpClamped(glm::vec3(0.0f), glm::vec3(2.0f, -4.0f, 6.0f), 7.0f), {2.0f, -4.0f, 6.0f}, 0.0f,
               "over");
    // The inverse also works on a descending range: (3.5 - 4) / (2 - 4) is 0.25. A value past the
    // end clamps to 1, and an empty range gives 0 where the division would be 0 / 0.
    EXPECT_FLOAT_EQ(inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(inverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

// The target lies 5 units away, so one unit of travel ends at (0.6, 0, 0.8). A step that reaches
// or passes the target must return it exactly, which lets callers test for arrival with ==.
// Starting on the target must not divide by the zero distance, and a negative step backs away.
TEST(Interpolation, MoveTowardsStopsOnTheTarget) {
    glm::vec3 target(3.0f, 0.0f, 4.0f);
    expectNear(moveTowards(glm::vec3(0.0f), target, 1.0f), {0.6f, 0.0f, 0.8f}, 1e-6f, "one step");
    EXPECT_EQ(moveTowards(glm::vec3(0.0f), target, 5.0f), target);
    EXPECT_EQ(moveTowards(glm::vec3(0.0f), target, 100.0f), target);
    EXPECT_EQ(moveTowards(target, target, 0.0f), target);
    expectNear(moveTowards(glm::vec3(0.0f), target, -1.0f), {-0.6f, 0.0f, -0.8f}, 1e-6f, "away");
}

TEST(Interpolation, PingPongIsATriangleWave) {
    const float cases[][2] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f},  {1.5f, 0.5f},
                              {2.0f, 0.0f}, {2.5f, 0.5f}, {-0.5f, 0.5f}, {7.25f, 0.75f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(pingPong(c[0], 1.0f), c[1], 1e-6f) << c[0];
    }
    EXPECT_NEAR(pingPong(3.0f, 2.0f), 1.0f, 1e-6f);
    EXPECT_EQ(pingPong(3.0f, 0.0f), 0.0f);
}

TEST(Vectors, NormalizedOrZeroAndHorizontal) {
    expectNear(normalizedOrZero({3.0f, 0.0f, 4.0f}), {0.6f, 0.0f, 0.8f}, 1e-6f, "normalised");
    EXPECT_EQ(normalizedOrZero(glm::vec3(0.0f)), glm::vec3(0.0f));
    // A tiny but nonzero vector counts as zero too, so noise is not blown up into a full-length
    // direction.
    EXPECT_EQ(normalizedOrZero(glm::vec3(1e-7f, 0.0f, 0.0f)), glm::vec3(0.0f));
    EXPECT_EQ(horizontal({1.0f, 2.0f, 3.0f}), glm::vec3(1.0f, 0.0f, 3.0f));
}

}  // namespace
}  // namespace engine
