/*
 * Checks that art is found by a picture's name and rasterised once, and that a picture not drawn
 * this way is handed to the provider behind. A counter stands in for that provider, so each
 * request either adds to its count or is answered by the textures under test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/picture.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/svg_picture_textures.h"

namespace {

// Counts what reaches the provider behind the drawn art.
struct CountingTextures final : frontend::PictureTextures {
    int asked = 0;
    SDL_Texture* textureFor(const engine::Picture&) override {
        ++asked;
        return nullptr;
    }
};

// The surface is declared first because the renderer is built on it, and it is freed last because
// the renderer draws into it until destroyed.
struct Renderer {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ~Renderer() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
};

TEST(SvgPictureTextures, DrawsArtOnceByNameAndLeavesTheRestToTheFallback) {
    Renderer target;
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    auto fallback = std::make_unique<CountingTextures>();
    // Taken before the unique_ptr is moved away, since fallback is empty afterwards.
    CountingTextures* behind = fallback.get();
    frontend::SvgPictureTextures pictures(
        *target.renderer, assets::AssetCatalog(assets::AssetCatalog::sourceFolder()), std::move(fallback));

    // A plain stand-in colour does not hide the art of its name.
    const auto ball = engine::Picture::plain("Ball/7", 64, 64, {1, 0, 0, 1});
    SDL_Texture* drawn = pictures.textureFor(*ball);
    ASSERT_NE(drawn, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(drawn, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, assets::AssetCatalog::rasterSize("Ball/7").width);
    // Another picture of the same name is the same texture: rasterised once.
    EXPECT_EQ(pictures.textureFor(*engine::Picture::sized("Ball/7", 8, 8)), drawn);
    EXPECT_EQ(pictures.rasterised(), 1u);
    EXPECT_EQ(behind->asked, 0);

    // The first name has no art and the second picture brings its own pixels, though it shares its
    // name with drawn art. Both get the fallback's null, so asked goes from 0 to 2 while
    // rasterised stays 1.
    EXPECT_EQ(pictures.textureFor(*engine::Picture::sized("No/Art/Here", 8, 8)), nullptr);
    EXPECT_EQ(pictures.textureFor(*engine::Picture::fromPixels("Ball/7", 1, 1, {1, 2, 3, 4})), nullptr);
    EXPECT_EQ(behind->asked, 2);
    EXPECT_EQ(pictures.rasterised(), 1u);
}

}  // namespace
