#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace engine::ui {

// An axis-aligned rectangle in canvas units (origin bottom left, y up).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect fromMinSize(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a point on a shared edge hits the upper of two neighbours.
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool isEmpty() const { return max.x < min.x || max.y < min.y; }
    // The part both cover; empty (max below min) when they do not meet.
    Rect intersect(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    friend bool operator==(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }
};

}  // namespace engine::ui
