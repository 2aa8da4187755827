#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "frontend/assets/asset_catalog.h"
#include "frontend/picture_textures.h"

namespace frontend {

// The game's drawn art: a picture whose name the asset catalogue knows is
// rasterised from its SVG file the first time it is shown, at the catalogue's
// size times the pixel scale, and kept as a texture. Any other picture (pixels
// made in code, or a name without art) goes to the fallback provider.
class SvgPictureTextures final : public PictureTextures {
  public:
    SvgPictureTextures(SDL_Renderer& renderer, assets::AssetCatalog catalog,
                       std::unique_ptr<PictureTextures> fallback, float pixelScale = 1.0f);
    ~SvgPictureTextures() override;
    SvgPictureTextures(const SvgPictureTextures&) = delete;
    SvgPictureTextures& operator=(const SvgPictureTextures&) = delete;

    SDL_Texture* textureFor(const engine::Picture& picture) override;
    const PicturePixels* pixelsFor(const engine::Picture& picture) override;

    // How many pictures have been rasterised so far (each once).
    std::size_t rasterised() const { return textures_.size(); }

  private:
    SDL_Texture* rasterise(const std::string& name) const;
    // The picture drawn at its size in the renderer's own order of bytes; null (logged) when it cannot be.
    SDL_Surface* drawnSurface(const std::string& name) const;

    SDL_Renderer& renderer_;
    assets::AssetCatalog catalog_;
    std::unique_ptr<PictureTextures> fallback_;
    float pixelScale_;
    // Null entries are names whose file failed to read: tried once, then left to the fallback.
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
    // CPU copies, drawn a second time on request so that only the pictures asked for keep one.
    std::map<std::string, PicturePixels, std::less<>> pixels_;
};

}  // namespace frontend
