/*
 * Tracks a walker along a list of corners, with next_ as the corner it is heading for.
 */
#include "engine/nav/nav_path.h"

#include <glm/geometric.hpp>

namespace engine {

NavPath::NavPath(std::vector<glm::vec3> corners) {
    // next_ starts at 1, so a second corner must exist.
    if (corners.size() < 2) {
        return;
    }
    corners_ = std::move(corners);
}

void NavPath::remember(glm::vec3 position) const {
    float remaining = glm::distance(position, corners_[next_]);
    for (std::size_t at = next_ + 1; at < corners_.size(); ++at) {
        remaining += glm::distance(corners_[at - 1], corners_[at]);
    }
    remaining_ = remaining;
    askedFrom_ = position;
    answered_ = true;
}

// With corners (0,0,0), (4,0,0), (4,0,3), walking 5 from (1,0,0) uses 3 to the first turn and ends
// at (4,0,2).
glm::vec3 NavPath::advance(glm::vec3 position, float distance) {
    answered_ = false;
    while (!corners_.empty() && distance > 0.0f) {
        glm::vec3 toCorner = corners_[next_] - position;
        float length = glm::length(toCorner);
        // A zero length fails this test, so the division is never by zero.
        if (length > distance) {
            return position + toCorner * (distance / length);
        }
        position = corners_[next_];
        distance -= length;
        // next_ stays on the last corner, a valid index for remember.
        if (next_ + 1 == corners_.size()) {
            break;
        }
        ++next_;
    }
    return position;
}

void NavPath::clear() {
    corners_.clear();
    answered_ = false;
    next_ = 1;
}

}  // namespace engine
