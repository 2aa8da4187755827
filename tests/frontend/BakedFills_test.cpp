#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "SoftwareTarget.h"
#include "frontend/baked_fills.h"

namespace {

constexpr int kSide = 48;

// Stripes beneath, so a blend shows what lay there and a shift by a row shows too.
struct Target : SoftwareTarget {
    Target() : SoftwareTarget(kSide, kSide) {
        for (int y = 0; y < kSide; ++y) {
            const SDL_Rect row{0, y, kSide, 1};
            SDL_FillRect(surface, &row, y % 2 == 0 ? 0xFF2080E0u : 0xFFE0C040u);
        }
    }
};

// The rectangle as SDL fills it, blended over the stripes.
std::vector<std::uint32_t> FilledBySdl(const SDL_FRect& rect, SDL_Color colour) {
    Target filled;
    SDL_SetRenderDrawBlendMode(filled.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(filled.renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(filled.renderer, &rect);
    return filled.pixels();
}

// A baked rectangle or disc drawn over the stripes.
std::vector<std::uint32_t> Baked(bool disc, const SDL_FRect& rect, SDL_Color colour) {
    Target copied;
    frontend::BakedFills fills(*copied.renderer);
    EXPECT_TRUE(disc ? fills.disc(rect, colour) : fills.rectangle(rect, colour));
    return copied.pixels();
}

TEST(BakedFills, CoverTheFilledPixelsAndBlendAlike) {
    const struct {
        SDL_FRect rect;
        SDL_Color colour;
    } cases[] = {
        {{3.0f, 4.0f, 20.0f, 10.0f}, {40, 40, 50, 184}},
        {{5.7f, 2.2f, 30.6f, 17.9f}, {255, 255, 255, 64}},
        {{10.5f, 30.5f, 0.4f, 0.3f}, {200, 20, 20, 128}},  // under a pixel: still one pixel
        {{-6.0f, 40.0f, 20.0f, 20.0f}, {0, 0, 0, 217}},    // partly outside the target
    };
    for (const auto& [rect, colour] : cases) {
        SCOPED_TRACE(testing::Message() << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h);
        const std::vector<std::uint32_t> expected = FilledBySdl(rect, colour);
        const std::vector<std::uint32_t> drawn = Baked(false, rect, colour);
        const std::vector<std::uint32_t> beneath = Target().pixels();
        int changed = 0;
        for (std::size_t at = 0; at < expected.size(); ++at) {
            EXPECT_LE(ChannelGap(drawn[at], expected[at]), 2) << "pixel " << at % kSide << "," << at / kSide;
            changed += ChannelGap(drawn[at], beneath[at]) > 8 ? 1 : 0;
        }
        EXPECT_GT(changed, 0);
    }
}

TEST(BakedFills, ADiscBlendsTheEllipseInsideItsRectangleAndLeavesTheCorners) {
    const SDL_FRect rect{4.6f, 6.3f, 37.5f, 25.2f};
    const SDL_Color colour{255, 255, 255, 77};
    const std::vector<std::uint32_t> blended = FilledBySdl(rect, colour);
    const std::vector<std::uint32_t> drawn = Baked(true, rect, colour);
    const std::vector<std::uint32_t> beneath = Target().pixels();
    // Whole pixels as the renderer places them: 4, 6, 37 x 25.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x - 4) + 0.5f) / 37.0f * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y - 6) + 0.5f) / 25.0f * 2.0f - 1.0f;
            const std::size_t at = static_cast<std::size_t>(y * kSide + x);
            const std::uint32_t expected = dx * dx + dy * dy <= 1.0f ? blended[at] : beneath[at];
            EXPECT_LE(ChannelGap(drawn[at], expected), 2) << "pixel " << x << "," << y;
        }
    }
}

TEST(BakedFills, KeepWithinTheirBudget) {
    Target target;
    frontend::BakedFills fills(*target.renderer);
    // Each of these sizes is new, each about a ninth of the budget.
    for (int size = 0; size < 30; ++size) {
        const float side = 520.0f + static_cast<float>(size);
        ASSERT_TRUE(fills.rectangle({0.0f, 0.0f, side, side}, {10, 20, 30, 100}));
        EXPECT_LE(fills.bytesHeld(), frontend::BakedFills::kMostBytes);
    }
    EXPECT_GT(fills.bytesHeld(), 0u);
}

}  // namespace
