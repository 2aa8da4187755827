#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/nav/nav_path.h"

namespace engine {

class NavSurface;

// Walks its object along a path on the scene's walkable surface (see
// NavSurfaceHolder; without one, open ground at the object's height). Paths are
// found at once, so a path is never pending. It moves in the frame's movement.
class NavAgent final : public Component {
  public:
    // How far a new destination may lie from the planned one before the path is searched again.
    static constexpr float kReplanDistance = 0.25f;
    static constexpr float kInstantAcceleration = std::numeric_limits<float>::infinity();

    void onDisable() override;
    void engineFrameStep() override;

    // Settings refuse negative or non-finite values with a warning and keep the old one;
    // acceleration and angular speed may be infinite (instant), acceleration not 0.
    void setSpeed(float unitsPerSecond);
    float speed() const { return speed_; }
    void setAngularSpeed(float degreesPerSecond);
    float angularSpeed() const { return angularSpeed_; }
    void setAcceleration(float unitsPerSecondSquared);
    float acceleration() const { return acceleration_; }
    void setStoppingDistance(float distance);
    float stoppingDistance() const { return stoppingDistance_; }
    // Turns the object toward where it walks, about the vertical axis, at the angular speed.
    void setUpdateRotation(bool update) { updateRotation_ = update; }
    bool updateRotation() const { return updateRotation_; }

    // Plans a path from where the object stands to the reachable point nearest
    // `target`. False, with the old path kept, when no path is found.
    bool setDestination(glm::vec3 target);
    // The end of the current or last path; the object's position before any.
    glm::vec3 destination() const;
    // A stopped agent stands where it is and keeps its path; resuming walks on along it.
    void setStopped(bool stopped);
    bool isStopped() const { return stopped_; }
    // An agent keeps its path while it stands within the stopping distance of
    // the end, and drops it on reaching the end itself.
    bool hasPath() const { return !path_.empty(); }
    // Along the path from where the object stands; 0 without a path.
    float remainingDistance() const { return path_.remainingFrom(transform().position()); }
    // The movement of the last frame, per second.
    glm::vec3 velocity() const { return velocity_; }
    const std::vector<glm::vec3>& pathCorners() const { return path_.corners(); }
    void resetPath();
    // Puts the object on the surface point nearest `position`, without walking
    // there, and drops the path. False, with nothing moved, when the surface is out of reach.
    bool warp(glm::vec3 position);

  private:
    // Without a surface in the scene, open ground at the given height.
    std::shared_ptr<const NavSurface> surfaceOr(float groundHeight) const;
    void refuse(const char* setting, float value) const;
    float speedForStep(float deltaTime, float distanceToStop);
    void turnToward(glm::vec3 movement, float deltaTime);
    void halt();

    NavPath path_;
    std::optional<glm::vec3> destination_;
    std::optional<glm::vec3> planned_;
    std::shared_ptr<const NavSurface> plannedOn_;
    glm::vec3 velocity_{0.0f};
    // The last direction turned toward and its heading: along a straight stretch
    // the direction repeats exactly, and the heading costs two trigonometric calls.
    glm::vec3 aimedDirection_{0.0f};
    float aimedHeading_ = 0.0f;
    // The heading of the rotation last read, for the same reason: walking straight on,
    // the rotation the agent set comes back unchanged the next frame.
    glm::quat headingOf_{0.0f, 0.0f, 0.0f, 0.0f};
    float heading_ = 0.0f;
    float currentSpeed_ = 0.0f;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = kInstantAcceleration;
    float stoppingDistance_ = 0.0f;
    bool updateRotation_ = true;
    bool stopped_ = false;
};

}  // namespace engine
