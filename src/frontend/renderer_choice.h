#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace frontend {

// Whether an OpenGL renderer string names a rasteriser that runs on the processor (Mesa's llvmpipe,
// softpipe and swrast, and the like): drawing through it costs more than SDL's own software renderer.
bool isSoftwareRasteriser(std::string_view glRenderer);

// A renderer for `window` and the words that say which it is, for the log.
struct ChosenRenderer {
    SDL_Renderer* renderer = nullptr;
    std::string description;
};

// The cheapest way to draw on this machine: a graphics card's renderer, vsynced, when there is one; else
// SDL's software renderer writing straight into the window's own framebuffer, with the framebuffer's
// acceleration off, which measured 1.2 ms a frame against 2.5 to 3.2 ms with SDL's defaults and more
// through OpenGL on the processor. SDL_RENDER_DRIVER, when set, is obeyed as given. Null renderer when
// none could be made.
ChosenRenderer createCheapestRenderer(SDL_Window& window);

}  // namespace frontend
