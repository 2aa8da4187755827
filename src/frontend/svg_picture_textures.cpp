#include "frontend/svg_picture_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "frontend/assets/svg_raster.h"

namespace frontend {

SvgPictureTextures::SvgPictureTextures(SDL_Renderer& renderer, assets::AssetCatalog catalog,
                                       std::unique_ptr<PictureTextures> fallback, float pixelScale)
    : renderer_(renderer),
      catalog_(std::move(catalog)),
      fallback_(std::move(fallback)),
      pixelScale_(std::isfinite(pixelScale) ? std::clamp(pixelScale, 0.25f, 4.0f) : 1.0f) {}

SvgPictureTextures::~SvgPictureTextures() {
    for (auto& [name, texture] : textures_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* SvgPictureTextures::textureFor(const engine::Picture& picture) {
    // Pixels made in code are that picture's own look, whatever its name.
    if (!picture.hasPixels()) {
        auto found = textures_.find(picture.name());
        if (found == textures_.end() && catalog_.pictureFile(picture.name())) {
            found = textures_.emplace(picture.name(), rasterise(picture.name())).first;
        }
        if (found != textures_.end() && found->second != nullptr) {
            return found->second;
        }
    }
    return fallback_ ? fallback_->textureFor(picture) : nullptr;
}

const PicturePixels* SvgPictureTextures::pixelsFor(const engine::Picture& picture) {
    if (picture.hasPixels() || !catalog_.pictureFile(picture.name())) {
        return fallback_ ? fallback_->pixelsFor(picture) : nullptr;
    }
    auto found = pixels_.find(picture.name());
    if (found == pixels_.end()) {
        PicturePixels pixels;
        if (SDL_Surface* surface = drawnSurface(picture.name())) {
            pixels = PicturePixels::fromSurface(*surface);
            SDL_FreeSurface(surface);
        }
        found = pixels_.emplace(picture.name(), std::move(pixels)).first;
    }
    if (!found->second.empty()) {
        return &found->second;
    }
    return fallback_ ? fallback_->pixelsFor(picture) : nullptr;
}

SDL_Surface* SvgPictureTextures::drawnSurface(const std::string& name) const {
    const auto file = catalog_.pictureFile(name);
    const assets::RasterSize size = assets::AssetCatalog::rasterSize(name);
    const int width = std::max(1, static_cast<int>(std::lround(size.width * pixelScale_)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * pixelScale_)));
    SDL_Surface* surface = file ? assets::RasteriseSvg(*file, width, height) : nullptr;
    if (surface == nullptr) {
        engine::log().error("Picture '{}' could not be drawn: {}", name, SDL_GetError());
        return nullptr;
    }
    // In the renderer's own order of bytes (the software renderer's and GL's first choice), every copy
    // and textured triangle skips a conversion per pixel and can take the renderer's fast paths.
    SDL_Surface* native = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (native == nullptr) {
        return surface;
    }
    SDL_FreeSurface(surface);
    return native;
}

SDL_Texture* SvgPictureTextures::rasterise(const std::string& name) const {
    SDL_Surface* surface = drawnSurface(name);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace frontend
