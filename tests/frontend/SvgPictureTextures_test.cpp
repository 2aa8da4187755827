#include <SDL.h>
#include <gtest/gtest.h>

#include "SoftwareTarget.h"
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

TEST(SvgPictureTextures, DrawsArtOnceByNameAndLeavesTheRestToTheFallback) {
    SoftwareTarget target(64, 64);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    auto fallback = std::make_unique<CountingTextures>();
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

    EXPECT_EQ(pictures.textureFor(*engine::Picture::sized("No/Art/Here", 8, 8)), nullptr);
    EXPECT_EQ(pictures.textureFor(*engine::Picture::fromPixels("Ball/7", 1, 1, {1, 2, 3, 4})), nullptr);
    EXPECT_EQ(behind->asked, 2);
    EXPECT_EQ(pictures.rasterised(), 1u);
}

// Names of art the catalogue has, 128 x 128 each (64 KiB as a texture).
std::string Ball(int level) { return "Ball/" + std::to_string(level); }
constexpr std::size_t kBallBytes = 128u * 128u * 4u;

TEST(SvgPictureTextures, HoldsNoMoreThanItsBoundOnceAFrameIsDrawnAndNeverWhatThatFrameShowed) {
    SoftwareTarget target(64, 64);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    frontend::SvgPictureTextures pictures(*target.renderer,
                                          assets::AssetCatalog(assets::AssetCatalog::sourceFolder()), nullptr,
                                          1.0f, 4 * kBallBytes);
    std::size_t forgotten = 0;
    pictures.whenForgetting(&forgotten, [&](const SDL_Texture&) { ++forgotten; });
    // Many distinct pictures, one a frame, as new arenas and enemies come: the bound holds throughout.
    for (int level = 1; level <= 30; ++level) {
        ASSERT_NE(pictures.textureFor(*engine::Picture::sized(Ball(level), 8, 8)), nullptr) << level;
        pictures.frameDrawn();
        EXPECT_LE(pictures.bytesHeld(), 4 * kBallBytes) << level;
    }
    // Whoever copied a texture is told of each that went.
    EXPECT_EQ(forgotten, pictures.rasterised() - pictures.bytesHeld() / kBallBytes);
    // The latest stayed; the oldest went and is drawn again when shown again.
    const std::size_t drawn = pictures.rasterised();
    pictures.textureFor(*engine::Picture::sized(Ball(30), 8, 8));
    EXPECT_EQ(pictures.rasterised(), drawn);
    pictures.textureFor(*engine::Picture::sized(Ball(1), 8, 8));
    EXPECT_EQ(pictures.rasterised(), drawn + 1);
    pictures.frameDrawn();

    // A frame that shows more than the bound keeps all of it, so its textures stay valid and the next
    // frame does not draw them all again.
    for (int level = 40; level < 46; ++level) {
        pictures.textureFor(*engine::Picture::sized(Ball(level), 8, 8));
    }
    pictures.frameDrawn();
    EXPECT_EQ(pictures.bytesHeld(), 6 * kBallBytes);
    const std::size_t before = pictures.rasterised();
    for (int level = 40; level < 46; ++level) {
        pictures.textureFor(*engine::Picture::sized(Ball(level), 8, 8));
    }
    EXPECT_EQ(pictures.rasterised(), before);
}

TEST(SvgPictureTextures, KeepsFewCpuCopiesOnceAFrameIsDrawnAndAlwaysTheOneItAskedFor) {
    SoftwareTarget target(64, 64);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    frontend::SvgPictureTextures pictures(
        *target.renderer, assets::AssetCatalog(assets::AssetCatalog::sourceFolder()), nullptr);
    // A new arena's ground every frame, as stage after stage swaps the arena.
    for (int arena = 0; arena < 7; ++arena) {
        const auto ground = engine::Picture::sized("Arena/" + std::to_string(arena) + "/Ground", 8, 8);
        const frontend::PicturePixels* pixels = pictures.pixelsFor(*ground);
        ASSERT_NE(pixels, nullptr) << arena;
        pictures.frameDrawn();
        EXPECT_LE(pictures.pixelBytesHeld(), frontend::SvgPictureTextures::kMostPixelBytes) << arena;
        EXPECT_EQ(pictures.pixelsFor(*ground), pixels) << "the ground the last frame sampled stays";
    }
}

}  // namespace
