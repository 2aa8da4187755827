#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "SoftwareTarget.h"
#include "frontend/clipped_copy.h"

namespace {

using frontend::piecesInside;

constexpr SDL_Rect kClip{0, 0, 100, 200};

struct Piece {
    SDL_Rect source;
    SDL_FRect target;
};

std::vector<Piece> Cut(const SDL_Rect& source, const SDL_FRect& target) {
    const frontend::CopyPieces cut = piecesInside(source, target, kClip);
    std::vector<Piece> pieces;
    for (int at = 0; at < cut.count; ++at) {
        pieces.push_back({cut.pieces[at].source, cut.pieces[at].target});
    }
    return pieces;
}

void ExpectPieces(const char* what, const std::vector<Piece>& got, const std::vector<Piece>& expected) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t at = 0; at < got.size(); ++at) {
        const Piece& g = got[at];
        const Piece& e = expected[at];
        EXPECT_TRUE(SDL_RectEquals(&g.source, &e.source))
            << what << " piece " << at << ": source " << g.source.x << "," << g.source.y << " " << g.source.w
            << "x" << g.source.h;
        EXPECT_FLOAT_EQ(g.target.x, e.target.x) << what << " piece " << at;
        EXPECT_FLOAT_EQ(g.target.y, e.target.y) << what << " piece " << at;
        EXPECT_FLOAT_EQ(g.target.w, e.target.w) << what << " piece " << at;
        EXPECT_FLOAT_EQ(g.target.h, e.target.h) << what << " piece " << at;
    }
}

TEST(ClippedCopy, CutsTheTargetToTheClipAndTheSourceInProportion) {
    ExpectPieces("inside: whole", Cut({0, 0, 64, 64}, {10.5f, 20, 30, 40}),
                 {{{0, 0, 64, 64}, {10.5f, 20, 30, 40}}});
    // A texel per pixel or less: one piece, cut at the nearest texel.
    ExpectPieces("shrunk, off the left half", Cut({0, 0, 128, 128}, {-50, 0, 100, 100}),
                 {{{64, 0, 64, 128}, {0, 0, 50, 100}}});
    // 4 pixels per texel, cut through texel 1 across and texel 2 down.
    ExpectPieces("magnified, off the bottom right", Cut({0, 0, 10, 10}, {94, 190, 40, 40}),
                 {{{0, 0, 1, 2}, {94, 190, 4, 8}},
                  {{1, 0, 1, 2}, {98, 190, 2, 8}},
                  {{0, 2, 1, 1}, {94, 198, 4, 2}},
                  {{1, 2, 1, 1}, {98, 198, 2, 2}}});
    // 10 pixels per texel, the clip's left and right edges through texels 1 and 11.
    ExpectPieces(
        "a sub-rect, cut at both sides", Cut({8, 0, 16, 1}, {-15, 0, 160, 10}),
        {{{9, 0, 1, 1}, {0, 0, 5, 10}}, {{10, 0, 9, 1}, {5, 0, 90, 10}}, {{19, 0, 1, 1}, {95, 0, 5, 10}}});
}

TEST(ClippedCopy, NothingWhenTheTargetMissesTheClipOrIsEmpty) {
    EXPECT_TRUE(Cut({0, 0, 64, 64}, {-11178, -664, 4511, 4511}).empty());
    EXPECT_TRUE(Cut({0, 0, 64, 64}, {100, 0, 10, 10}).empty());
    EXPECT_TRUE(Cut({0, 0, 64, 64}, {10, 10, 0, 10}).empty());
    EXPECT_TRUE(Cut({0, 0, 0, 64}, {10, 10, 10, 10}).empty());
}

// The largest block SDL asks for while installed: SDL's allocator hooks take no user data, so the
// count lives here, for this test alone.
std::size_t largestAsked = 0;

struct LargestAllocation {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;

    LargestAllocation() {
        SDL_GetMemoryFunctions(&malloc, &calloc, &realloc, &free);
        largestAsked = 0;
        // The same allocator underneath, so blocks from before and after may be freed by either.
        SDL_SetMemoryFunctions([](size_t size) { return std::malloc(Note(size)); },
                               [](size_t count, size_t size) {
                                   Note(count * size);
                                   return std::calloc(count, size);
                               },
                               [](void* block, size_t size) { return std::realloc(block, Note(size)); },
                               std::free);
    }
    ~LargestAllocation() { SDL_SetMemoryFunctions(malloc, calloc, realloc, free); }
    static size_t Note(size_t size) {
        largestAsked = std::max(largestAsked, size);
        return size;
    }
};

// A picture close to the camera lands far larger than the output and across its edges.
TEST(ClippedCopy, AHugeCopyOverTheEdgesShowsTheRightTexelsAndAsksSdlForNoMemory) {
    SoftwareTarget output(60, 40);
    ASSERT_NE(output.renderer, nullptr) << SDL_GetError();
    // Left half red, right half blue.
    SDL_Surface* halves = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    static_cast<Uint32*>(halves->pixels)[0] = 0xFFFF0000u;
    static_cast<Uint32*>(halves->pixels)[1] = 0xFF0000FFu;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(output.renderer, halves);
    SDL_FreeSurface(halves);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The seam between the halves falls at x = 20 of the output.
    const SDL_FRect huge{-5980.0f, -3000.0f, 12000.0f, 6000.0f};
    frontend::copyInside(*output.renderer, *texture, nullptr, huge);
    SDL_RenderFlush(output.renderer);

    {
        const LargestAllocation watch;
        frontend::copyInside(*output.renderer, *texture, nullptr, huge);
        SDL_RenderFlush(output.renderer);
        // Scaled whole, the target would take 12000 x 6000 x 4 bytes.
        EXPECT_LT(largestAsked, 4096u);
    }

    EXPECT_EQ(output.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(output.pixel(19, 39), 0xFFFF0000u);
    EXPECT_EQ(output.pixel(20, 0), 0xFF0000FFu);
    EXPECT_EQ(output.pixel(59, 39), 0xFF0000FFu);
    SDL_DestroyTexture(texture);
}

}  // namespace
