#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/nav/nav_surface.h"

namespace engine {

// Flat ground without obstacles: paths are straight lines. Bounded ground
// keeps every path inside its rectangle, so a destination outside it ends on
// the nearest edge.
class OpenGround final : public NavSurface {
  public:
    explicit OpenGround(float height = 0.0f) : height_(height) {}
    // Any two opposite corners of the rectangle, as (x, z).
    OpenGround(float height, glm::vec2 cornerXZ, glm::vec2 oppositeCornerXZ);

    float height() const { return height_; }
    bool bounded() const { return bounds_.has_value(); }

    std::vector<glm::vec3> findPath(glm::vec3 from, glm::vec3 to) const override;
    std::optional<glm::vec3> nearestPoint(glm::vec3 point) const override;

  private:
    struct Bounds {
        glm::vec2 min;
        glm::vec2 max;
    };

    float height_;
    std::optional<Bounds> bounds_;
};

}  // namespace engine
