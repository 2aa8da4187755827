#pragma once

#include <SDL.h>

#include <cstdint>

namespace frontend {

// A rectangle of a picture's pixels, around its middle, in which every pixel is fully opaque (empty when
// the middle pixel is not): a framed window's or slot's face. Drawn without blending, it shows exactly
// what blending would, and the software renderer copies it as plain memory instead of pixel by pixel.
// `pixels` are 0xAARRGGBB words, `width` to a row, rows from the top.
SDL_Rect opaqueMiddle(const std::uint32_t* pixels, int width, int height);

}  // namespace frontend
