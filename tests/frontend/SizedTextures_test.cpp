#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "SoftwareTarget.h"
#include "frontend/sized_textures.h"

namespace {

constexpr int kSide = 40;

struct Target : SoftwareTarget {
    Target() : SoftwareTarget(kSide, kSide, 0xFF808080u) {}
};

// A 7 x 5 picture of coloured cells, half of them see-through, tinted and faded as the painters do.
SDL_Texture* Picture(SDL_Renderer& renderer) {
    std::vector<std::uint32_t> pixels;
    for (int at = 0; at < 35; ++at) {
        const std::uint32_t alpha = at % 2 == 0 ? 0xFF : 0x60;
        pixels.push_back(alpha << 24 | static_cast<std::uint32_t>(at * 7) << 16 |
                         static_cast<std::uint32_t>(255 - at * 5) << 8 | 0x30);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 7, 5);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 7 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 200, 120);
    SDL_SetTextureAlphaMod(texture, 190);
    return texture;
}

TEST(SizedTextures, CopyAsTheRendererStretchesAndLeaveTheSourceAsItWas) {
    const SDL_FRect target{3.4f, 5.8f, 29.7f, 23.2f};
    Target stretched;
    SDL_RenderCopyF(stretched.renderer, Picture(*stretched.renderer), nullptr, &target);
    Target copied;
    SDL_Texture* source = Picture(*copied.renderer);
    frontend::SizedTextures sized(*copied.renderer);
    ASSERT_TRUE(sized.copy(*source, target));
    const std::vector<std::uint32_t> expected = stretched.pixels();
    const std::vector<std::uint32_t> drawn = copied.pixels();
    int alike = 0;
    for (std::size_t at = 0; at < expected.size(); ++at) {
        alike += ChannelGap(drawn[at], expected[at]) <= 4 ? 1 : 0;
    }
    // Two ways of picking the nearest texel may part on a column or row at a cell's edge.
    EXPECT_GE(alike, kSide * kSide * 95 / 100);
    // Shown again at the same size, it is not redrawn.
    ASSERT_TRUE(sized.copy(*source, target));
    EXPECT_EQ(sized.bytesHeld(), 29u * 23u * 4u);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_GetTextureColorMod(source, &red, &green, &blue);
    SDL_GetTextureAlphaMod(source, &alpha);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(std::vector<int>({red, green, blue, alpha}), std::vector<int>({255, 200, 120, 190}));
}

// A provider that lets a texture go when told to, as a bounded one does.
struct LettingGo : frontend::PictureTextures {
    SDL_Texture* textureFor(const engine::Picture&) override { return nullptr; }
    void letGo(SDL_Texture& texture) { tellForgetting(texture); }
};

TEST(SizedTextures, ForgetTheCopiesOfAPictureItsProviderLetsGo) {
    // SDL may give a destroyed texture's address to the next one: a copy kept by that address would
    // show the old picture in place of the new.
    Target target;
    LettingGo pictures;
    frontend::SizedTextures sized(*target.renderer, pictures);
    SDL_Texture* first = Picture(*target.renderer);
    SDL_Texture* second = Picture(*target.renderer);
    const SDL_FRect box{0.0f, 0.0f, 20.0f, 10.0f};
    ASSERT_TRUE(sized.copy(*first, box));
    ASSERT_TRUE(sized.copy(*second, box));
    ASSERT_EQ(sized.bytesHeld(), 2u * 20u * 10u * 4u);
    pictures.letGo(*first);
    EXPECT_EQ(sized.bytesHeld(), 20u * 10u * 4u);
    ASSERT_TRUE(sized.copy(*second, box));
    EXPECT_EQ(sized.bytesHeld(), 20u * 10u * 4u);
    SDL_DestroyTexture(first);
    SDL_DestroyTexture(second);
}

TEST(SizedTextures, ACopyShowsTheColourItsSourceHasNow) {
    // Copies are kept in their source's colour: a button tinted as it is pressed must not keep showing
    // the colour it had when its copy was first made.
    const SDL_FRect box{0.0f, 0.0f, 14.0f, 10.0f};
    Target target;
    SDL_Texture* source = Picture(*target.renderer);
    SDL_SetTextureAlphaMod(source, 255);
    frontend::SizedTextures sized(*target.renderer);
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 0, 0, 255},
                                 SDL_Color{0, 0, 255, 255}, SDL_Color{255, 255, 255, 255}}) {
        SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
        Target expected;
        SDL_Texture* same = Picture(*expected.renderer);
        SDL_SetTextureAlphaMod(same, 255);
        SDL_SetTextureColorMod(same, tint.r, tint.g, tint.b);
        SDL_RenderCopyF(expected.renderer, same, nullptr, &box);
        ASSERT_TRUE(sized.copy(*source, box));
        // The first texel is opaque: it shows the tint alone, not what lay beneath.
        target.pixels();
        expected.pixels();
        EXPECT_LE(ChannelGap(target.pixel(1, 1), expected.pixel(1, 1)), 2)
            << int(tint.r) << "," << int(tint.g) << "," << int(tint.b);
        SDL_DestroyTexture(same);
    }
}

// A framed slot as it is shown, 1:1: clear corners, a half see-through rim and an opaque face of many
// colours.
SDL_Texture* FramedSlot(SDL_Renderer& renderer, int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool corner = (x == 0 || x == width - 1) && (y == 0 || y == height - 1);
            const bool rim = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            const std::uint32_t alpha = corner ? 0x00 : rim ? 0x70 : 0xFF;
            pixels.push_back(alpha << 24 | static_cast<std::uint32_t>(x * 11) << 16 |
                             static_cast<std::uint32_t>(y * 13) << 8 | 0x40);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

TEST(SizedTextures, AnOpaqueFaceCopiedUnblendedShowsWhatBlendingWould) {
    // The face goes unblended and the rim blended: the very pixels a blended copy of the whole gives, cut by
    // a clip rect as well. Faded, the face is blended at the copy's alpha the renderer's faster way, which
    // rounds apart by at most 2 of 255.
    struct Case {
        const char* what;
        Uint8 alpha;
        const SDL_Rect* clip;
        int gap;
    };
    const SDL_Rect clip{9, 4, 17, 30};
    const std::vector<Case> cases = {{"opaque", 255, nullptr, 0},
                                     {"half faded", 128, nullptr, 2},
                                     {"faded", 230, nullptr, 2},
                                     {"clipped", 255, &clip, 0},
                                     {"faded and clipped", 230, &clip, 2}};
    const SDL_FRect box{6.0f, 3.0f, 24.0f, 18.0f};
    for (const Case& c : cases) {
        Target blended;
        SDL_Texture* whole = FramedSlot(*blended.renderer, 24, 18);
        SDL_SetTextureAlphaMod(whole, c.alpha);
        SDL_RenderSetClipRect(blended.renderer, c.clip);
        SDL_RenderCopyF(blended.renderer, whole, nullptr, &box);
        Target copied;
        SDL_Texture* source = FramedSlot(*copied.renderer, 24, 18);
        SDL_SetTextureAlphaMod(source, c.alpha);
        frontend::SizedTextures sized(*copied.renderer);
        SDL_RenderSetClipRect(copied.renderer, c.clip);
        // Twice: once as it is made, once as it is kept.
        ASSERT_TRUE(sized.copy(*source, box));
        ASSERT_TRUE(sized.copy(*source, box));
        SDL_RenderSetClipRect(blended.renderer, c.clip);
        SDL_RenderCopyF(blended.renderer, whole, nullptr, &box);
        const std::vector<std::uint32_t> drawn = copied.pixels();
        const std::vector<std::uint32_t> expected = blended.pixels();
        int most = 0;
        for (std::size_t at = 0; at < expected.size(); ++at) {
            most = std::max(most, ChannelGap(drawn[at], expected[at]));
        }
        EXPECT_LE(most, c.gap) << c.what;
        SDL_DestroyTexture(whole);
        SDL_DestroyTexture(source);
    }
}

}  // namespace
