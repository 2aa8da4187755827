/*
 * Draws an SVG file at a fixed pixel size and converts the result to RGBA, releasing the stream
 * and the intermediate surface on the way.
 */
#include "frontend/assets/svg_raster.h"

#include <SDL_image.h>

namespace assets {

SDL_Surface* RasteriseSvg(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in == nullptr) {
        return nullptr;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(in, width, height);
    // The SVG loader leaves the stream open.
    SDL_RWclose(in);
    if (drawn == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    return rgba;
}

}  // namespace assets
