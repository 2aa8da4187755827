#pragma once

#include <cstddef>
#include <cstring>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// A walked path: its corners and how far along them the walker has come.
class NavPath {
  public:
    NavPath() = default;
    // The first corner is where the walk starts; fewer than two corners make no path.
    explicit NavPath(std::vector<glm::vec3> corners);

    bool empty() const { return corners_.empty(); }
    const std::vector<glm::vec3>& corners() const { return corners_; }
    glm::vec3 end() const { return corners_.back(); }

    // From `position` to the next corner, then corner to corner to the end. Inline: a
    // walker and whoever watches it ask several times a frame from the same place.
    float remainingFrom(glm::vec3 position) const {
        if (corners_.empty()) {
            return 0.0f;
        }
        // Bit for bit, so the answer is exactly the one a new sum would give.
        if (!answered_ || std::memcmp(&position, &askedFrom_, sizeof position) != 0) {
            remember(position);
        }
        return remaining_;
    }
    // Walks `distance` from `position`, passing corners on the way; never beyond the end.
    glm::vec3 advance(glm::vec3 position, float distance);
    void clear();

  private:
    void remember(glm::vec3 position) const;

    std::vector<glm::vec3> corners_;
    std::size_t next_ = 1;
    // The last answer of remainingFrom and where it was asked from. Anything
    // that changes the corners or the next one forgets it.
    mutable glm::vec3 askedFrom_{0.0f};
    mutable float remaining_ = 0.0f;
    mutable bool answered_ = false;
};

}  // namespace engine
