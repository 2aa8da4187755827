/*
 * Cuts a scaled texture copy down to what the clip shows before handing it to SDL. Each axis is
 * split on its own into at most three spans of texels, and crossing the two sets gives up to nine
 * pieces, which are then snapped to whole pixels and copied one by one.
 */
#include "frontend/clipped_copy.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// A run of texels along one axis and the stretch of output it covers; from and to are output
// coordinates.
struct Span {
    int source;
    int texels;
    float from;
    float to;
};

struct Spans {
    std::array<Span, 3> spans{};
    int count = 0;
};

// The texels [start, start + length) laid over [targetStart, targetStart + targetLength), cut to [from, to):
// a partly shown texel at either end is a span of its own, the whole ones between one span.
Spans spansShown(int start, int length, float targetStart, float targetLength, float from, float to) {
    // Output pixels per texel: above 1 the picture is magnified.
    const float perTexel = targetLength / static_cast<float>(length);
    const auto texelAt = [&](float at) { return (at - targetStart) / perTexel; };
    const auto edgeOf = [&](int texel) { return targetStart + static_cast<float>(texel) * perTexel; };
    Spans out;
    // Smaller than a pixel, a texel cut at the nearest edge is off by less than half a pixel.
    if (perTexel <= 1.0f) {
        // Holding first to length - 1 leaves room for first + 1 below, so the span has at least
        // one texel and the second clamp has valid bounds.
        const int first = std::clamp(static_cast<int>(std::lround(texelAt(from))), 0, length - 1);
        const int last = std::clamp(static_cast<int>(std::lround(texelAt(to))), first + 1, length);
        out.spans[out.count++] = {start + first, last - first, from, to};
        return out;
    }
    // Rounded outwards, so texels that show partly are included. With 4 texels over 0 to 40 cut to
    // 5 to 32, first is 0 and last is 4.
    const int first = std::clamp(static_cast<int>(std::floor(texelAt(from))), 0, length - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(texelAt(to))), first + 1, length);
    // A single texel may be cut at both ends; the general case below would give it two spans
    // reaching past the cut.
    if (last - first == 1) {
        out.spans[out.count++] = {start + first, 1, from, to};
        return out;
    }
    // Narrows the range to the texels shown in full. In the example above these are 1 and 2,
    // giving the spans 5 to 10, 10 to 30 and 30 to 32. When two texels are both cut, the middle
    // span is empty and is left out.
    const int wholeFrom = edgeOf(first) < from ? first + 1 : first;
    const int wholeTo = edgeOf(last) > to ? last - 1 : last;
    if (wholeFrom > first) {
        out.spans[out.count++] = {start + first, 1, from, edgeOf(first + 1)};
    }
    if (wholeTo > wholeFrom) {
        out.spans[out.count++] = {start + wholeFrom, wholeTo - wholeFrom, edgeOf(wholeFrom), edgeOf(wholeTo)};
    }
    if (wholeTo < last) {
        out.spans[out.count++] = {start + wholeTo, 1, edgeOf(wholeTo), to};
    }
    return out;
}

}  // namespace

CopyPieces piecesInside(const SDL_Rect& source, const SDL_FRect& target, const SDL_Rect& clip) {
    CopyPieces out;
    // Written as negated comparisons so that a NaN size is turned away too.
    if (!(target.w > 0.0f) || !(target.h > 0.0f) || source.w <= 0 || source.h <= 0 || clip.w <= 0 ||
        clip.h <= 0) {
        return out;
    }
    const float left = std::max(target.x, static_cast<float>(clip.x));
    const float top = std::max(target.y, static_cast<float>(clip.y));
    const float right = std::min(target.x + target.w, static_cast<float>(clip.x + clip.w));
    const float bottom = std::min(target.y + target.h, static_cast<float>(clip.y + clip.h));
    if (!(right > left) || !(bottom > top)) {
        return out;
    }
    // An uncut target keeps its fractional position; the rounding below applies to cut copies.
    if (left == target.x && top == target.y && right == target.x + target.w &&
        bottom == target.y + target.h) {
        out.pieces[out.count++] = {source, target};
        return out;
    }
    const Spans across = spansShown(source.x, source.w, target.x, target.w, left, right);
    const Spans down = spansShown(source.y, source.h, target.y, target.h, top, bottom);
    for (int row = 0; row < down.count; ++row) {
        const Span& y = down.spans[static_cast<std::size_t>(row)];
        for (int column = 0; column < across.count; ++column) {
            const Span& x = across.spans[static_cast<std::size_t>(column)];
            // On whole pixels, so neighbouring pieces meet without a seam however the renderer rounds.
            const SDL_FRect onPixels{std::round(x.from), std::round(y.from),
                                     std::round(x.to) - std::round(x.from),
                                     std::round(y.to) - std::round(y.from)};
            // A sliver from 10.1 to 10.4 rounds to no width and is dropped; its neighbours round
            // the shared edges alike, so no gap opens.
            if (onPixels.w > 0.0f && onPixels.h > 0.0f) {
                out.pieces[static_cast<std::size_t>(out.count++)] = {{x.source, y.source, x.texels, y.texels},
                                                                     onPixels};
            }
        }
    }
    return out;
}

void copyInside(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect* source,
                const SDL_FRect& target) {
    SDL_Rect whole{0, 0, 0, 0};
    SDL_QueryTexture(&texture, nullptr, nullptr, &whole.w, &whole.h);
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(&renderer, &clip);
    // Without clipping the clip rect is empty, which would hide everything, so the output's size
    // stands in for it.
    if (SDL_RenderIsClipEnabled(&renderer) == SDL_FALSE) {
        SDL_GetRendererOutputSize(&renderer, &clip.w, &clip.h);
    }
    const CopyPieces cut = piecesInside(source != nullptr ? *source : whole, target, clip);
    for (int at = 0; at < cut.count; ++at) {
        const CopyPiece& piece = cut.pieces[static_cast<std::size_t>(at)];
        SDL_RenderCopyF(&renderer, &texture, &piece.source, &piece.target);
    }
}

}  // namespace frontend
