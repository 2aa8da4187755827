#include "engine/nav/nav_path.h"

#include <gtest/gtest.h>

namespace {

// The answer is kept between questions from the same place; passing a corner must still count.
TEST(NavPath, TheDistanceLeftFollowsTheCornersPassedWhenAskedAgainFromTheSamePlace) {
    engine::NavPath path({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    const glm::vec3 asker{3, 0, 1};
    // Back to the corner at (3, 0, 0), then on to the end.
    EXPECT_FLOAT_EQ(path.remainingFrom(asker), 1.0f + 4.0f);

    path.advance({0, 0, 0}, 4.0f);  // a walker from the start passes the corner
    EXPECT_FLOAT_EQ(path.remainingFrom(asker), 3.0f);

    path.clear();
    EXPECT_FLOAT_EQ(path.remainingFrom(asker), 0.0f);
}

}  // namespace
