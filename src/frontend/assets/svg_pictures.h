#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "frontend/assets/asset_catalog.h"

namespace assets {

// Rasterises pictures from their SVG files through SDL2_image, each at the
// size asked for, on first use, and keeps the result: the first frame waits
// only for the pictures it shows, and a headless run, which asks for none, reads none.
class SvgPictures {
  public:
    explicit SvgPictures(AssetCatalog catalog);
    ~SvgPictures();
    SvgPictures(const SvgPictures&) = delete;
    SvgPictures& operator=(const SvgPictures&) = delete;

    // An RGBA surface owned by this cache, or null (kept null: no retry) when the name has no picture
    // or its file cannot be read. `scale` multiplies the catalogue's raster size.
    SDL_Surface* surfaceFor(const std::string& name, float scale = 1.0f);

    const AssetCatalog& catalog() const { return catalog_; }
    std::size_t rasterised() const { return surfaces_.size(); }

  private:
    AssetCatalog catalog_;
    std::map<std::tuple<std::string, int, int>, SDL_Surface*, std::less<>> surfaces_;
};

// One SVG file at `width` x `height` pixels, as RGBA; null with SDL's error set when it cannot be read.
SDL_Surface* RasteriseSvg(const std::filesystem::path& file, int width, int height);

}  // namespace assets
