#pragma once

#include <SDL.h>

#include <filesystem>

namespace assets {

// One SVG file drawn at `width` x `height` pixels through SDL2_image, as an RGBA
// surface the caller frees; null with SDL's error set when it cannot be read.
SDL_Surface* RasteriseSvg(const std::filesystem::path& file, int width, int height);

}  // namespace assets
