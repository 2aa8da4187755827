#pragma once

#include <SDL.h>

#include <array>

#include "frontend/clipped_copy.h"

namespace frontend {

// The nine copies that draw a `width` x `height` texture over `target` with corners of `border` texels
// shown `shown` pixels wide: both shrink alike where the target is narrower or lower than two corners,
// so a small button keeps round ends. Pieces that come out empty are left out.
struct NinePieces {
    std::array<CopyPiece, 9> pieces{};
    int count = 0;
};

NinePieces ninePieces(int width, int height, int border, const SDL_FRect& target, float shown);

}  // namespace frontend
