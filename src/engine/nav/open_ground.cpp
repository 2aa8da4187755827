/*
 * Serves flat ground without obstacles, where a path is a straight line between two points put
 * onto the ground.
 */
#include "engine/nav/open_ground.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

namespace {

// std::clamp lets a NaN through, so nearestPoint rejects it first.
bool isFinite(glm::vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

// Any two opposite corners will do: (5, 1) and (2, 8) give min (2, 1) and max (5, 8), the order
// std::clamp needs.
OpenGround::OpenGround(float height, glm::vec2 cornerXZ, glm::vec2 oppositeCornerXZ)
    : height_(height),
      bounds_(Bounds{glm::min(cornerXZ, oppositeCornerXZ), glm::max(cornerXZ, oppositeCornerXZ)}) {}

std::vector<glm::vec3> OpenGround::findPath(glm::vec3 from, glm::vec3 to) const {
    std::optional<glm::vec3> start = nearestPoint(from);
    std::optional<glm::vec3> end = nearestPoint(to);
    if (!start || !end) {
        return {};
    }
    return {*start, *end};
}

std::optional<glm::vec3> OpenGround::nearestPoint(glm::vec3 point) const {
    if (!isFinite(point)) {
        return std::nullopt;
    }
    if (!bounds_) {
        return glm::vec3(point.x, height_, point.z);
    }
    // The bounds hold z in their y. Within those bounds at height 0, (9, 3, 4) gives (5, 0, 4).
    return glm::vec3(std::clamp(point.x, bounds_->min.x, bounds_->max.x), height_,
                     std::clamp(point.z, bounds_->min.y, bounds_->max.y));
}

}  // namespace engine
