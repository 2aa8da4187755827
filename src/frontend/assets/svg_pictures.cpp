/*
 * Turns picture names into RGBA surfaces at a requested scale and keeps them until the cache is
 * destroyed. A lookup works out the pixel size first, since that is part of the key, and
 * rasterises on a miss.
 */
#include "frontend/assets/svg_pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace assets {

SDL_Surface* RasteriseSvg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in == nullptr) {
        return nullptr;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(in, width, height);
    SDL_RWclose(in);
    if (drawn == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    return rgba;
}

SvgPictures::SvgPictures(AssetCatalog catalog) : catalog_(std::move(catalog)) {}

SvgPictures::~SvgPictures() {
    // Remembered failures are null entries, which SDL_FreeSurface ignores.
    for (auto& [key, surface] : surfaces_) {
        SDL_FreeSurface(surface);
    }
}

SDL_Surface* SvgPictures::surfaceFor(const std::string& name, float scale) {
    const RasterSize size = AssetCatalog::rasterSize(name);
    // NaN would pass through clamp and has no usable rounding, so it counts as 1; a scale of 20
    // becomes 8.
    const float safeScale = std::isfinite(scale) ? std::clamp(scale, 0.125f, 8.0f) : 1.0f;
    const int width = std::max(1, static_cast<int>(std::lround(size.width * safeScale)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * safeScale)));
    // Scales that round to the same pixel size share one surface.
    auto key = std::make_tuple(name, width, height);
    if (auto found = surfaces_.find(key); found != surfaces_.end()) {
        return found->second;
    }
    const auto file = catalog_.pictureFile(name);
    SDL_Surface* surface = file ? RasteriseSvg(*file, width, height) : nullptr;
    surfaces_.emplace(std::move(key), surface);
    return surface;
}

}  // namespace assets
