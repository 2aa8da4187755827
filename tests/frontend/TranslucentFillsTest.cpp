/*
 * Draws translucent rectangles twice, once with SDL's own float fill and once through
 * TranslucentFills, on two software targets that start with the same stripes. The two pictures
 * must then agree almost exactly. A second test asks for many large sizes in a row and watches the
 * bytes held against the published limit.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ChannelGap.h"
#include "frontend/translucent_fills.h"

namespace {

constexpr int kSide = 48;

// A software target over a striped background, so a blend shows what lay beneath.
struct Target {
    // Members are initialised in declaration order, so the surface has to stand above the renderer
    // that draws into it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Target() {
        for (int y = 0; y < kSide; ++y) {
            const SDL_Rect row{0, y, kSide, 1};
            SDL_FillRect(surface, &row, y % 2 == 0 ? 0xFF2080E0u : 0xFFE0C040u);
        }
    }
    ~Target() {
        // The renderer goes first, because it still refers to the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<std::uint32_t> pixels() {
        // Presenting flushes drawing that SDL may still have queued; read earlier, the surface
        // could lack it.
        SDL_RenderPresent(renderer);
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        return {first, first + kSide * kSide};
    }
};

TEST(TranslucentFills, CoverTheFilledPixelsAndBlendAlike) {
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
        Target filled;
        SDL_SetRenderDrawBlendMode(filled.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(filled.renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(filled.renderer, &rect);
        Target copied;
        frontend::TranslucentFills fills(*copied.renderer);
        ASSERT_TRUE(fills.fill(rect, colour));
        const std::vector<std::uint32_t> expected = filled.pixels();
        const std::vector<std::uint32_t> drawn = copied.pixels();
        const std::vector<std::uint32_t> beneath = Target().pixels();
        int changed = 0;
        for (std::size_t at = 0; at < expected.size(); ++at) {
            EXPECT_LE(ChannelGap(drawn[at], expected[at]), 2) << "pixel " << at % kSide << "," << at / kSide;
            // A gap above 8 is well beyond the tolerance of 2 allowed above, so rounding does not
            // count as a change.
            changed += ChannelGap(drawn[at], beneath[at]) > 8 ? 1 : 0;
        }
        // Without this, a rectangle that neither way draws would pass, since both pictures would
        // show bare stripes.
        EXPECT_GT(changed, 0);
    }
}

TEST(TranslucentFills, KeepWithinTheirBudget) {
    Target target;
    frontend::TranslucentFills fills(*target.renderer);
    // Each of these sizes is new, each about a ninth of the budget.
    for (int size = 0; size < 30; ++size) {
        // Sides run from 520 to 549. Thirty fills at about a ninth each come to over three times
        // the budget, so they cannot all be held at once.
        const float side = 520.0f + static_cast<float>(size);
        ASSERT_TRUE(fills.fill({0.0f, 0.0f, side, side}, {10, 20, 30, 100}));
        EXPECT_LE(fills.bytesHeld(), frontend::TranslucentFills::kMostBytes);
    }
    EXPECT_GT(fills.bytesHeld(), 0u);
}

}  // namespace
