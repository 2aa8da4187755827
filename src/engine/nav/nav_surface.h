#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace engine {

// Where agents can walk, and how to get from one place to another on it.
class NavSurface {
  public:
    NavSurface() = default;
    NavSurface(const NavSurface&) = delete;
    NavSurface& operator=(const NavSurface&) = delete;
    virtual ~NavSurface() = default;

    // Corners from the surface point nearest `from` to the reachable point
    // nearest `to`, both ends included. Empty when `from` is off the surface
    // or a point is not finite.
    virtual std::vector<glm::vec3> findPath(glm::vec3 from, glm::vec3 to) const = 0;
    // Nothing when the surface is out of reach of `point` or it is not finite.
    virtual std::optional<glm::vec3> nearestPoint(glm::vec3 point) const = 0;
};

}  // namespace engine
