/*
 * Moves an object along a planned path, one step a frame. setDestination asks the scene's surface
 * for corners, keeps them in a NavPath and wakes the frame step, which measures what is left,
 * picks a speed, advances and turns the object. The transform is read anew in each walking step,
 * so the walk goes on from wherever the object now stands. Standing still goes through halt, which
 * also makes a finite acceleration start again from zero.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/nav/nav_surface_holder.h"
#include "engine/nav/open_ground.h"
#include "engine/transform.h"

namespace engine {

namespace {

// Float sums along a path are off by far less than this; closer counts as there.
constexpr float kArrivalTolerance = 1e-4f;

bool isFinite(glm::vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

// The path is kept; only the motion ends.
void NavAgent::onDisable() { halt(); }

void NavAgent::engineFrameStep() {
    // The step that reaches the end clears the path but leaves its velocity readable; the next
    // step comes here, zeroes it and goes idle.
    if (path_.empty()) {
        // Halted without a path, the step does nothing until a path is planned.
        halt();
        setStepIdle(kHookEngineFrameStep, true);
        return;
    }
    const glm::vec3 from = transform().position();
    const float remaining = path_.remainingFrom(from);
    if (remaining <= kArrivalTolerance) {
        path_.clear();
        halt();
        return;
    }
    const float deltaTime = clock().deltaTime();
    const float toStop = remaining - stoppingDistance_;
    // A zero frame time must not get past here, since the velocity below divides by it.
    if (stopped_ || deltaTime <= 0.0f || toStop <= kArrivalTolerance) {
        halt();
        return;
    }
    // Capped at toStop, so a long frame can't overshoot. With 5 units left, a stopping distance of
    // 2, speed 3.5 and a frame of 0.1 s, the step is min(0.35, 3) = 0.35.
    const float step = std::min(speedForStep(deltaTime, toStop) * deltaTime, toStop);
    const glm::vec3 to = path_.advance(from, step);
    transform().setPosition(to);
    velocity_ = (to - from) / deltaTime;
    turnToward(to - from, deltaTime);
    if (path_.remainingFrom(to) <= kArrivalTolerance) {
        path_.clear();
    }
}

float NavAgent::speedForStep(float deltaTime, float distanceToStop) {
    if (std::isinf(acceleration_)) {
        currentSpeed_ = speed_;
        return currentSpeed_;
    }
    // The fastest speed from which the agent can still brake to a halt at the stop point.
    const float braking = std::sqrt(2.0f * acceleration_ * distanceToStop);
    // Braking follows v² = 2ad: at acceleration 2 with 4 units to go the limit is 4, with 1 unit
    // to go it is 2. The lowest of top speed, ramp and braking limit wins.
    currentSpeed_ = std::min({speed_, currentSpeed_ + acceleration_ * deltaTime, braking});
    return currentSpeed_;
}

void NavAgent::turnToward(glm::vec3 movement, float deltaTime) {
    const glm::vec3 direction = normalizedOrZero(horizontal(movement));
    if (!updateRotation_ || direction == glm::vec3(0.0f)) {
        return;
    }
    const glm::quat rotation = transform().rotation();
    // The all-zero start value matches no unit rotation, so the first call computes the heading.
    if (std::memcmp(&rotation, &headingOf_, sizeof rotation) != 0) {
        headingOf_ = rotation;
        heading_ = yawDegrees(rotation);
    }
    const float heading = heading_;
    // Compared bit for bit: a zero's sign can flip the heading from +180 to -180.
    if (std::memcmp(&direction, &aimedDirection_, sizeof direction) != 0) {
        aimedDirection_ = direction;
        aimedHeading_ = yawDegrees(lookRotation(direction));
    }
    const float turn = deltaAngle(heading, aimedHeading_);
    const float maxTurn = angularSpeed_ * deltaTime;
    // At 120 degrees per second and a frame of 0.1 s the turn is at most 12: from 350 toward 10
    // the difference is 20, so the object turns to 362, the same heading as 2.
    transform().setRotation(yawRotation(heading + std::clamp(turn, -maxTurn, maxTurn)));
}

void NavAgent::halt() {
    velocity_ = glm::vec3(0.0f);
    currentSpeed_ = 0.0f;
}

void NavAgent::refuse(const char* setting, float value) const {
    log().warn("Navigation agent on '{}' refused {} {}", gameObject().name(), setting, value);
}

void NavAgent::setSpeed(float unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond) || unitsPerSecond < 0.0f) {
        refuse("a speed of", unitsPerSecond);
        return;
    }
    speed_ = unitsPerSecond;
}

void NavAgent::setAngularSpeed(float degreesPerSecond) {
    if (std::isnan(degreesPerSecond) || degreesPerSecond < 0.0f) {
        refuse("an angular speed of", degreesPerSecond);
        return;
    }
    angularSpeed_ = degreesPerSecond;
}

void NavAgent::setAcceleration(float unitsPerSecondSquared) {
    // Zero is refused because the braking limit would then be 0 and the agent would not move.
    if (std::isnan(unitsPerSecondSquared) || unitsPerSecondSquared <= 0.0f) {
        refuse("an acceleration of", unitsPerSecondSquared);
        return;
    }
    acceleration_ = unitsPerSecondSquared;
}

void NavAgent::setStoppingDistance(float distance) {
    if (!std::isfinite(distance) || distance < 0.0f) {
        refuse("a stopping distance of", distance);
        return;
    }
    stoppingDistance_ = distance;
}

std::shared_ptr<const NavSurface> NavAgent::surfaceOr(float groundHeight) const {
    if (auto held = NavSurfaceHolder::surfaceOf(scene())) {
        return held;
    }
    return std::make_shared<OpenGround>(groundHeight);
}

bool NavAgent::setDestination(glm::vec3 target) {
    if (!isFinite(target)) {
        log().warn("Navigation agent on '{}' refused a destination that is not finite", gameObject().name());
        return false;
    }
    // Followers ask again every frame while their target walks; a request this
    // close to the one already planned keeps the path, so a mesh is searched a
    // few times a second rather than every frame.
    const glm::vec3 from = transform().position();
    // Open ground is made at the object's own height, so the target's height is ignored there. It
    // is also a new object on each call, so the pointer test below fails and the path is planned
    // afresh.
    std::shared_ptr<const NavSurface> surface = surfaceOr(from.y);
    // Measured from the target last planned, not last asked for, so small moves add up: after
    // three moves of 0.1 the distance is 0.3 and a new search runs. Holding plannedOn_ keeps its
    // address from being reused by another surface.
    if (!path_.empty() && planned_ && surface == plannedOn_ &&
        glm::distance(*planned_, target) < kReplanDistance) {
        return true;
    }
    NavPath path(surface->findPath(from, target));
    if (path.empty()) {
        return false;
    }
    // Read before path is moved from. The end may differ from target, which is why planned_ is
    // stored separately.
    destination_ = path.end();
    planned_ = target;
    plannedOn_ = std::move(surface);
    path_ = std::move(path);
    setStepIdle(kHookEngineFrameStep, false);
    return true;
}

glm::vec3 NavAgent::destination() const { return destination_.value_or(transform().position()); }

void NavAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped_) {
        halt();
    }
}

void NavAgent::resetPath() {
    // planned_ stays set, but the empty path makes setDestination plan again even for the same
    // target.
    path_.clear();
    halt();
}

bool NavAgent::warp(glm::vec3 position) {
    if (!isFinite(position)) {
        log().warn("Navigation agent on '{}' refused a warp that is not finite", gameObject().name());
        return false;
    }
    // Uses the height of the requested position, so without a held surface the object lands
    // exactly there.
    std::optional<glm::vec3> onSurface = surfaceOr(position.y)->nearestPoint(position);
    if (!onSurface) {
        return false;
    }
    transform().setPosition(*onSurface);
    resetPath();
    return true;
}

}  // namespace engine
