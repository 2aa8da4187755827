#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// A small picture drawn by SDL's software renderer, filled with one colour to begin with so that a blend
// shows what lay beneath.
struct SoftwareTarget {
    SoftwareTarget(int width, int height, std::uint32_t background = 0xFF000000u)
        : width(width),
          height(height),
          surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        SDL_FillRect(surface, nullptr, background);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    ~SoftwareTarget() {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    }

    // What has been drawn so far, as 0xAARRGGBB words, rows from the top.
    std::vector<std::uint32_t> pixels() {
        SDL_RenderPresent(renderer);
        const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
        return {first, first + width * height};
    }

    // The pixel at (x, y) as drawn so far, without presenting.
    std::uint32_t pixel(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    int width;
    int height;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// The largest difference of red, green or blue between two 0xAARRGGBB pixels.
inline int ChannelGap(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return most;
}
