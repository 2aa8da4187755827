/*
 * Checks how a bordered picture is cut into up to nine pieces, first as plain geometry and then as
 * drawn pixels. The geometry tests look at the count, the first corner and the area the pieces
 * cover together. The drawing test copies a small ringed picture through the sized textures onto a
 * software target and probes single pixels at places where a sliced copy and a plainly stretched
 * one differ.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "SoftwareTarget.h"
#include "frontend/nine_slice.h"
#include "frontend/sized_textures.h"

namespace {

// The smallest rectangle around the pieces' targets. With no pieces the start values come back
// inside out, with a negative width, which matches no real target.
SDL_FRect Bounds(const frontend::NinePieces& nine) {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (int at = 0; at < nine.count; ++at) {
        const SDL_FRect& to = nine.pieces[static_cast<std::size_t>(at)].target;
        left = std::min(left, to.x);
        top = std::min(top, to.y);
        right = std::max(right, to.x + to.w);
        bottom = std::max(bottom, to.y + to.h);
    }
    return {left, top, right - left, bottom - top};
}

TEST(NineSlice, CornersKeepTheirSizeAndShrinkAlikeOnlyWhereTwoDoNotFit) {
    struct Case {
        const char* what;
        SDL_FRect target;
        // The width the border should have on screen, in pixels, while the border in the picture
        // is 32 texels in these cases.
        float shown;
        int pieces;
        float corner;
    };
    // Two corners of 24 need 48 pixels. A height of 30 leaves 15 for each, and the width follows
    // to keep corners square. The middle row then has no height and is dropped, which leaves 2
    // rows of 3 pieces. At 48 x 48 the corners fit exactly and both middles vanish, so 4 remain.
    const Case cases[] = {
        {"a wide window", {10, 20, 300, 200}, 24, 9, 24},
        {"a button lower than two corners", {0, 0, 200, 30}, 24, 6, 15},
        {"a square as small as two corners", {0, 0, 48, 48}, 24, 4, 24},
        {"a thin bar", {5, 5, 100, 10}, 24, 6, 5},
    };
    for (const Case& each : cases) {
        const frontend::NinePieces nine = frontend::ninePieces(96, 96, 32, each.target, each.shown);
        EXPECT_EQ(nine.count, each.pieces) << each.what;
        const frontend::CopyPiece& first = nine.pieces[0];
        EXPECT_EQ(first.source.w, 32) << each.what << ": the corner's texels stay whole";
        EXPECT_FLOAT_EQ(first.target.w, each.corner) << each.what;
        EXPECT_FLOAT_EQ(first.target.h, each.corner) << each.what << ": corners stay square";
        const SDL_FRect bounds = Bounds(nine);
        EXPECT_FLOAT_EQ(bounds.x, each.target.x) << each.what;
        EXPECT_FLOAT_EQ(bounds.y, each.target.y) << each.what;
        EXPECT_FLOAT_EQ(bounds.w, each.target.w) << each.what << ": the pieces cover the target";
        EXPECT_FLOAT_EQ(bounds.h, each.target.h) << each.what;
    }
}

TEST(NineSlice, NoBorderOrNoRoomGivesNoPieces) {
    EXPECT_EQ(frontend::ninePieces(96, 96, 0, {0, 0, 50, 50}, 24).count, 0);
    EXPECT_EQ(frontend::ninePieces(96, 96, 32, {0, 0, 0, 50}, 24).count, 0);
    // Held to 48 of 96 texels, the border leaves no middle column or row in the picture, so just
    // the four corners remain.
    EXPECT_EQ(frontend::ninePieces(96, 96, 200, {0, 0, 50, 50}, 24).count, 4)
        << "a border past the middle is held to half the picture";
}

// A 6 x 6 picture: a red ring two texels wide around a white middle.
SDL_Texture* Ring(SDL_Renderer& renderer) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool edge = x < 2 || y < 2 || x >= 4 || y >= 4;
            pixels.push_back(edge ? 0xFFFF0000u : 0xFFFFFFFFu);
        }
    }
    // The caller owns the texture and must destroy it while its renderer still lives.
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 6, 6);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 6 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

TEST(NineSlice, ABakedCopyShowsTheEdgeAtItsShownWidthWhateverTheSize) {
    for (const SDL_FRect target : {SDL_FRect{2, 3, 30, 12}, SDL_FRect{0, 0, 36, 36}}) {
        SoftwareTarget drawn(40, 40, 0xFF000000u);
        SDL_Texture* ring = Ring(*drawn.renderer);
        // Declared after the target, so it is destroyed before the renderer it draws with.
        frontend::SizedTextures sized(*drawn.renderer);
        ASSERT_TRUE(sized.copySliced(*ring, target, 2, 4.0f));
        drawn.pixels();
        const int x = static_cast<int>(target.x);
        const int y = static_cast<int>(target.y);
        const int middleY = y + static_cast<int>(target.h) / 2;
        EXPECT_EQ(drawn.pixel(x + 1, middleY), 0xFFFF0000u) << "inside the left edge";
        EXPECT_EQ(drawn.pixel(x + 3, middleY), 0xFFFF0000u) << "the edge is four pixels wide, not stretched";
        // This probe tells slicing from stretching: stretched whole, 6 texels over 30 pixels would
        // make the ring 10 pixels wide at the sides, and this pixel would be red.
        EXPECT_EQ(drawn.pixel(x + 5, middleY), 0xFFFFFFFFu) << "past it the middle";
        EXPECT_EQ(drawn.pixel(x + static_cast<int>(target.w) - 2, middleY), 0xFFFF0000u) << "the right edge";
        EXPECT_EQ(drawn.pixel(x + static_cast<int>(target.w) / 2, y + 1), 0xFFFF0000u) << "the top edge";
        // Column 33 for the first target and 37 for the second, both still within the 40 pixels of
        // the output.
        EXPECT_EQ(drawn.pixel(x + static_cast<int>(target.w) + 1, middleY), 0xFF000000u) << "nothing outside";
        SDL_DestroyTexture(ring);
    }
}

}  // namespace
