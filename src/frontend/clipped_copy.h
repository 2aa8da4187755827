#pragma once

#include <SDL.h>

#include <array>

namespace frontend {

// One copy of a source rect to a target rect.
struct CopyPiece {
    SDL_Rect source;
    SDL_FRect target;
};

// The part of a scaled copy that lands inside a clip rect, as copies that together show exactly the
// texels the whole copy would show there. Where the clip cuts through a magnified texel, that texel is a
// piece of its own, stretched over the part of it that shows: a source rect has whole texels only, and
// rounding one at the cut would shift the picture by up to half a texel, a large step close to the camera.
struct CopyPieces {
    std::array<CopyPiece, 9> pieces{};
    int count = 0;
};

// None when the target misses the clip or is empty; a target inside the clip comes back whole, as one.
CopyPieces piecesInside(const SDL_Rect& source, const SDL_FRect& target, const SDL_Rect& clip);

// Copies `source` of the texture (all of it when null) to `target`, cut to the renderer's clip rect
// (the whole output when it has none). The software renderer scales a copy that crosses the output's
// edges into a temporary surface the size of the whole target: a picture close to the camera asks it for
// tens of megabytes and a full scaled blit every frame, even when none of it shows.
void copyInside(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect* source,
                const SDL_FRect& target);

}  // namespace frontend
