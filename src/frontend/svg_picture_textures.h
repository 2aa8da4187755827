#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "frontend/assets/asset_catalog.h"
#include "frontend/picture_textures.h"

namespace frontend {

// The game's drawn art: a picture whose name the asset catalogue knows is
// rasterised from its SVG file the first time it is shown, at the catalogue's
// size times the pixel scale, and kept as a texture. Any other picture (pixels
// made in code, or a name without art) goes to the fallback provider.
//
// The textures kept are bounded by bytes: once a frame is drawn, the least
// recently shown go until the rest fit, never one the frame just drawn showed
// (a frame holds its textures until it is drawn, and an arena that shows more
// than the bound is kept whole rather than drawn again every frame).
class SvgPictureTextures final : public PictureTextures {
  public:
    // Every arena, fighter and icon of one screen fits several times over.
    static constexpr std::size_t kMostBytes = 32u << 20;
    // Only the ground is sampled on the CPU: a few arenas' grounds.
    static constexpr std::size_t kMostPixelBytes = 4u << 20;

    SvgPictureTextures(SDL_Renderer& renderer, assets::AssetCatalog catalog,
                       std::unique_ptr<PictureTextures> fallback, float pixelScale = 1.0f,
                       std::size_t mostBytes = kMostBytes);
    ~SvgPictureTextures() override;
    SvgPictureTextures(const SvgPictureTextures&) = delete;
    SvgPictureTextures& operator=(const SvgPictureTextures&) = delete;

    SDL_Texture* textureFor(const engine::Picture& picture) override;
    void frameDrawn() override;
    const PicturePixels* pixelsFor(const engine::Picture& picture) override;

    // How many times a picture was rasterised: once each, again only after it was let go.
    std::size_t rasterised() const { return rasterised_; }
    std::size_t bytesHeld() const { return bytes_; }
    std::size_t pixelBytesHeld() const { return pixelBytes_; }

  private:
    struct Kept {
        std::string name;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    SDL_Texture* rasterise(const std::string& name) const;
    SDL_Texture* kept(const std::string& name);
    // The picture drawn at its size in the renderer's own order of bytes; null (logged) when it cannot be.
    SDL_Surface* drawnSurface(const std::string& name) const;

    SDL_Renderer& renderer_;
    assets::AssetCatalog catalog_;
    std::unique_ptr<PictureTextures> fallback_;
    float pixelScale_;
    std::size_t mostBytes_;
    std::list<Kept> recent_;  // most recently shown first
    std::map<std::string, std::list<Kept>::iterator, std::less<>> byName_;
    // Names whose file failed to draw: tried once, then left to the fallback.
    std::set<std::string, std::less<>> failed_;
    std::size_t bytes_ = 0;
    std::size_t rasterised_ = 0;
    std::uint64_t frame_ = 0;
    // CPU copies, drawn a second time on request so that only the pictures asked for keep one. Over
    // kMostPixelBytes, those the frame just drawn did not ask for go once it is drawn.
    struct KeptPixels {
        PicturePixels pixels;
        std::uint64_t lastFrame = 0;
    };
    std::map<std::string, KeptPixels, std::less<>> pixels_;
    std::size_t pixelBytes_ = 0;
};

}  // namespace frontend
