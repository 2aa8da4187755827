#pragma once

#include <SDL.h>

// A software renderer drawing into a surface of its own: no window, no video driver.
struct SoftwareTarget {
    SoftwareTarget(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};
