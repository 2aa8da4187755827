#pragma once

#include <SDL.h>

namespace frontend {

// Whether SDL draws with the CPU: then the painters take the ways that renderer draws fastest (rows
// filled by hand, baked rectangles copied 1:1), which a graphics card would draw slower than plain
// triangles and fills.
inline bool rendersInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace frontend
