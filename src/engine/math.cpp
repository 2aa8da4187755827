/*
 * Gives the engine its interpolation, angle, rotation and rounding helpers. Angles are in degrees
 * and become radians only around the trigonometric calls. Inputs without a usable answer, such as
 * a direction of no length or a NaN to be rounded, get a fixed result instead of spreading NaN.
 * The rotation helpers share the world axes, so a yaw read by yawDegrees is measured the way
 * yawRotation turns.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace engine {

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kNoDirectionSquared = 1e-10f;
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Perpendicular to direction, used when the wanted up is parallel to it.
glm::vec3 fallbackUp(glm::vec3 direction) {
    // The cross product vanishes when direction lies along kWorldRight; kWorldUp is perpendicular
    // to it there.
    glm::vec3 candidate = glm::cross(direction, kWorldRight);
    return glm::dot(candidate, candidate) > kNoDirectionSquared ? candidate : kWorldUp;
}

}  // namespace

float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

float lerpClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }

glm::vec3 lerpClamped(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * clamp01(t); }

float inverseLerp(float a, float b, float value) {
    // An empty range would divide by zero. A reversed one works: from 20 to 10, the value 15 gives
    // -5 / -10 = 0.5.
    if (a == b) {
        return 0.0f;
    }
    return clamp01((value - a) / (b - a));
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    glm::vec3 offset = target - current;
    float distance = glm::length(offset);
    // The zero test matters when maxDelta is negative: the first test then fails even at the
    // target, and the step below would divide by zero.
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + offset / distance * maxDelta;
}

float pingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    float period = 2.0f * length;
    // fmod keeps the sign of t, so a negative phase is moved up by one period. With length 3, t =
    // 4 gives 3 - |4 - 3| = 2, and t = -1 becomes phase 5 and gives 1.
    float phase = std::fmod(t, period);
    if (phase < 0.0f) {
        phase += period;
    }
    return length - std::abs(phase - length);
}

glm::vec3 normalizedOrZero(glm::vec3 v) {
    float lengthSquared = glm::dot(v, v);
    // Written as a negated test so that a NaN length also ends in zero.
    if (!(lengthSquared > kNoDirectionSquared)) {
        return glm::vec3(0.0f);
    }
    return v / std::sqrt(lengthSquared);
}

glm::vec3 horizontal(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

float wrapDegrees(float degrees) {
    // The result lies in [0, 360): -90 stays -90 after fmod and becomes 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
        // A tiny negative angle rounds up to 360, which is 0.
        if (wrapped >= 360.0f) {
            wrapped = 0.0f;
        }
    }
    return wrapped;
}

float deltaAngle(float from, float to) {
    // fmod is exact, and so is each single shift by 360 from (-360, 360).
    float delta = std::fmod(to - from, 360.0f);
    // The result is the short way round, in (-180, 180]. From 350 to 10 the difference is -340,
    // which becomes 20; an exact half turn always comes out as +180.
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta <= -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

glm::quat yawRotation(float degrees) {
    // A positive turn about +Y carries +Z towards +X: clockwise seen from above.
    return glm::angleAxis(glm::radians(degrees), kWorldUp);
}

float yawDegrees(glm::quat rotation) {
    glm::vec3 forward = rotation * kWorldForward;
    // The heading comes from the horizontal part of forward, which is too short to trust when the
    // rotation points almost straight up or down.
    if (forward.x * forward.x + forward.z * forward.z > kNoDirectionSquared) {
        return wrapDegrees(glm::degrees(std::atan2(forward.x, forward.z)));
    }
    // Pitched to a pole, the top points along the heading when looking down and
    // against it when looking up.
    glm::vec3 top = rotation * kWorldUp;
    float towardHeading = forward.y > 0.0f ? -1.0f : 1.0f;
    return wrapDegrees(glm::degrees(std::atan2(towardHeading * top.x, towardHeading * top.z)));
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
    float lengthSquared = glm::dot(forward, forward);
    if (!(lengthSquared > kNoDirectionSquared)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    glm::vec3 direction = forward / std::sqrt(lengthSquared);
    glm::vec3 right = glm::cross(up, direction);
    // Relative test, so that the length of up does not matter.
    if (!(glm::dot(right, right) > 1e-12f * glm::dot(up, up))) {
        right = glm::cross(fallbackUp(direction), direction);
    }
    right = glm::normalize(right);
    // Both inputs have length 1 and are perpendicular, so top needs no normalizing.
    glm::vec3 top = glm::cross(direction, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, top, direction)));
}

glm::quat slerpClamped(glm::quat a, glm::quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

glm::vec3 forwardOf(glm::quat rotation) { return rotation * kWorldForward; }

glm::vec3 rightOf(glm::quat rotation) { return rotation * kWorldRight; }

glm::vec3 upOf(glm::quat rotation) { return rotation * kWorldUp; }

int32_t roundHalfToEven(float value) { return roundHalfToEven(static_cast<double>(value)); }

int32_t roundHalfToEven(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Limits are handled before the conversion, since converting a value out of range is
    // undefined.
    if (value >= static_cast<double>(kIntMax)) {
        return kIntMax;
    }
    if (value <= static_cast<double>(kIntMin)) {
        return kIntMin;
    }
    double whole = std::floor(value);
    // Exact: a double minus its floor loses no bits.
    double fraction = value - whole;
    auto result = static_cast<int64_t>(whole);
    // An exact half goes to the even neighbour: 2.5 stays at 2, 3.5 goes from 3 to 4, and -2.5 has
    // floor -3, which is odd, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return static_cast<int32_t>(result);
}

int32_t truncateToInt(float value) { return truncateToInt(static_cast<double>(value)); }

int32_t truncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The limits lie one further out than in roundHalfToEven, because dropping the fraction brings
    // 2147483647.9 back into range. The mirrored test below does the same for -2147483648.5.
    if (value >= static_cast<double>(kIntMax) + 1.0) {
        return kIntMax;
    }
    if (value <= static_cast<double>(kIntMin) - 1.0) {
        return kIntMin;
    }
    return static_cast<int32_t>(value);
}

}  // namespace engine
