/*
 * Cuts a texture and its target rectangle into matching grids of three by three and pairs them
 * cell by cell. Corners keep one size, while the cells between them take up the rest of the
 * target.
 */
#include "frontend/nine_slice.h"

#include <algorithm>

namespace frontend {

NinePieces ninePieces(int width, int height, int border, const SDL_FRect& target, float shown) {
    NinePieces made;
    // At most half the shorter side, so opposite corners never overlap: a 30 x 20 texture with a
    // border of 12 uses 10, which leaves its middle row no height.
    const int texels = std::clamp(border, 0, std::min(width, height) / 2);
    if (texels <= 0 || target.w <= 0.0f || target.h <= 0.0f) {
        return made;
    }
    // One size serves both directions, so corners stay square: a target 30 x 100 with 20 asked for
    // gets 15, and its middle column vanishes.
    const float corner = std::min({shown, target.w * 0.5f, target.h * 0.5f});
    const int sourceX[4] = {0, texels, width - texels, width};
    const int sourceY[4] = {0, texels, height - texels, height};
    const float targetX[4] = {target.x, target.x + corner, target.x + target.w - corner, target.x + target.w};
    const float targetY[4] = {target.y, target.y + corner, target.y + target.h - corner, target.y + target.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                                  sourceY[row + 1] - sourceY[row]};
            const SDL_FRect to{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                               targetY[row + 1] - targetY[row]};
            if (source.w <= 0 || source.h <= 0 || to.w <= 0.0f || to.h <= 0.0f) {
                continue;
            }
            // Pieces are packed without gaps, so only the first `count` entries hold anything.
            made.pieces[static_cast<std::size_t>(made.count++)] = {source, to};
        }
    }
    return made;
}

}  // namespace frontend
