#include <gtest/gtest.h>

#include <vector>

#include "frontend/ui_painter.h"

namespace {

// Each channel goes to the nearest of SDL's 256 steps; a cast alone would darken every colour a step.
TEST(UiPainter, ColourChannelsRoundToTheNearestByteAndStayInRange) {
    struct Case {
        glm::vec4 colour;
        SDL_Color bytes;
    };
    const std::vector<Case> cases = {
        {{0.5f, 0.25f, 0.75f, 1.0f}, {128, 64, 191, 255}},
        {{0.0f, 1.0f, 0.2f, 0.0f}, {0, 255, 51, 0}},
        {{1.0f / 255.0f, 0.499f / 255.0f, 0.501f / 255.0f, 254.6f / 255.0f}, {1, 0, 1, 255}},
        {{-0.3f, 1.7f, 0.5f, 2.0f}, {0, 255, 128, 255}},
    };
    for (const Case& c : cases) {
        const SDL_Color got = frontend::toColour(c.colour);
        EXPECT_EQ((std::vector<int>{got.r, got.g, got.b, got.a}),
                  (std::vector<int>{c.bytes.r, c.bytes.g, c.bytes.b, c.bytes.a}))
            << testing::PrintToString(std::vector<float>{c.colour.r, c.colour.g, c.colour.b, c.colour.a});
    }
}

}  // namespace
