#include "engine/nav/nav_path.h"

#include <cstring>
#include <glm/geometric.hpp>

namespace engine {

NavPath::NavPath(std::vector<glm::vec3> corners) {
    if (corners.size() < 2) {
        return;
    }
    corners_ = std::move(corners);
}

float NavPath::remainingFrom(glm::vec3 position) const {
    if (corners_.empty()) {
        return 0.0f;
    }
    // Bit for bit, so the answer is exactly the one a new sum would give.
    if (!answered_ || std::memcmp(&position, &askedFrom_, sizeof position) != 0) {
        remaining_ = sumFrom(position);
        askedFrom_ = position;
        answered_ = true;
    }
    return remaining_;
}

float NavPath::sumFrom(glm::vec3 position) const {
    float remaining = glm::distance(position, corners_[next_]);
    for (std::size_t at = next_ + 1; at < corners_.size(); ++at) {
        remaining += glm::distance(corners_[at - 1], corners_[at]);
    }
    return remaining;
}

glm::vec3 NavPath::advance(glm::vec3 position, float distance) {
    answered_ = false;
    while (!corners_.empty() && distance > 0.0f) {
        glm::vec3 toCorner = corners_[next_] - position;
        float length = glm::length(toCorner);
        if (length > distance) {
            return position + toCorner * (distance / length);
        }
        position = corners_[next_];
        distance -= length;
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
