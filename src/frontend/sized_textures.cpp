/*
 * Draws pictures through cached copies already made at their shown size and colour. A draw looks
 * up the copy by source, size, corners and colour, and redraws it on a miss, noting the fully
 * opaque rectangle in its middle. The copy is then drawn whole, or as a blended border around that
 * face, which is written unblended or, when fading, taken from a second cache of faces without
 * alpha. Both caches are keyed by the source's address, so a source must be forgotten before it is
 * destroyed. Making a copy or a face switches the render target for a while and then puts the
 * previous one back.
 */
#include "frontend/sized_textures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "frontend/nine_slice.h"
#include "frontend/opaque_middle.h"

namespace frontend {

namespace {

// How a texture is copied: its blend mode, colour and alpha.
struct CopyModes {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 red = 255;
    Uint8 green = 255;
    Uint8 blue = 255;
    Uint8 alpha = 255;

    static CopyModes of(SDL_Texture& texture) {
        CopyModes modes;
        SDL_GetTextureBlendMode(&texture, &modes.blend);
        SDL_GetTextureColorMod(&texture, &modes.red, &modes.green, &modes.blue);
        SDL_GetTextureAlphaMod(&texture, &modes.alpha);
        return modes;
    }
    void applyTo(SDL_Texture& texture) const {
        SDL_SetTextureBlendMode(&texture, blend);
        SDL_SetTextureColorMod(&texture, red, green, blue);
        SDL_SetTextureAlphaMod(&texture, alpha);
    }
};

}  // namespace

bool SizedTextures::copySliced(SDL_Texture& source, const SDL_FRect& target, int border, float shown) {
    // Whole pixels as the software renderer makes them of a float rectangle: corner and size cut down.
    const SDL_Rect at{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                      static_cast<int>(target.h)};
    // Nothing to show counts as drawn: a width of 0.8 is cut to 0 and returns true.
    if (at.w <= 0 || at.h <= 0) {
        return true;
    }
    const std::size_t bytes = static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h) * 4u;
    // Rounded so that nearly equal corner widths share one copy: 7.6 and 8.2 both give 8. Without
    // a border it is 0, whatever was passed.
    const int shownPixels = border > 0 ? static_cast<int>(std::lround(shown)) : 0;
    CopyModes modes = CopyModes::of(source);
    // Red 255, green 128, blue 0 packs to 0xFF8000. Alpha and blend mode stay out of the key
    // because they are applied at each draw, so a fading picture keeps using one copy.
    const Uint32 colour =
        static_cast<Uint32>(modes.red) << 16 | static_cast<Uint32>(modes.green) << 8 | modes.blue;
    const Key key{&source, at.w, at.h, border, shownPixels, colour};
    // The cache entry does not exist while the redraw runs, so the face it finds waits here and is
    // stored once the lookup has returned. On a hit the stored face is left alone.
    SDL_Rect madeFace{0, 0, 0, 0};
    bool made = false;
    SDL_Texture* sized = sized_.find(key, bytes, [&] {
        made = true;
        return redraw(source, at.w, at.h, border, static_cast<float>(shownPixels), madeFace);
    });
    if (sized == nullptr) {
        return false;
    }
    SDL_Rect* face = sized_.extraOf(key);
    if (made && face != nullptr) {
        *face = madeFace;
    }
    // The colour is already in the copy's pixels. Applying it again would darken them twice,
    // taking a channel of 128 to about 64.
    modes.red = modes.green = modes.blue = 255;
    modes.applyTo(*sized);
    // Splitting works only for ordinary blending, where an opaque pixel simply replaces what lies
    // under it. Other modes, or a copy with no opaque middle, are drawn whole.
    if (modes.blend != SDL_BLENDMODE_BLEND || face == nullptr || face->w <= 0 || face->h <= 0) {
        return SDL_RenderCopy(&renderer_, sized, nullptr, &at) == 0;
    }
    if (modes.alpha == 255) {
        return copyAroundFace(*sized, at, *face, nullptr);
    }
    const std::size_t faceBytes = static_cast<std::size_t>(face->w) * static_cast<std::size_t>(face->h) * 4u;
    // Made the first time the picture is shown translucent, so pictures that never fade cost no
    // second texture.
    SDL_Texture* opaque = faces_.find(key, faceBytes, [&] { return opaqueFaceOf(*sized, *face); });
    if (opaque == nullptr) {
        // Without a face texture the whole copy is still blended at its alpha, which is slower but
        // draws the same picture.
        return SDL_RenderCopy(&renderer_, sized, nullptr, &at) == 0;
    }
    // Set at each draw, because the cached face still has the alpha of its last use.
    SDL_SetTextureAlphaMod(opaque, modes.alpha);
    return copyAroundFace(*sized, at, *face, opaque);
}

SDL_Texture* SizedTextures::opaqueFaceOf(SDL_Texture& sized, const SDL_Rect& face) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(face.w) * static_cast<std::size_t>(face.h));
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
    if (SDL_SetRenderTarget(&renderer_, &sized) != 0) {
        return nullptr;
    }
    const bool read =
        SDL_RenderReadPixels(&renderer_, &face, SDL_PIXELFORMAT_ARGB8888, pixels.data(), face.w * 4) == 0;
    // Put back before the result is looked at, so a failed read cannot leave later drawing going
    // into the cached copy.
    SDL_SetRenderTarget(&renderer_, previous);
    if (!read) {
        return nullptr;
    }
    // This format also has 32 bits a pixel with the colours in the same places and ignores the top
    // byte, so the pixels read as ARGB go in unchanged.
    SDL_Texture* opaque =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, face.w, face.h);
    if (opaque == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(opaque, nullptr, pixels.data(), face.w * 4);
    // A new texture does not blend by default, and the alpha set at each draw would then have no
    // effect.
    SDL_SetTextureBlendMode(opaque, SDL_BLENDMODE_BLEND);
    return opaque;
}

bool SizedTextures::copyAroundFace(SDL_Texture& sized, const SDL_Rect& at, const SDL_Rect& face,
                                   SDL_Texture* opaqueFace) {
    const int right = face.x + face.w;
    const int bottom = face.y + face.h;
    // Top and bottom strips take the full width, and the sides only the face's height, so no pixel
    // is blended twice. For a 100 x 40 copy with its face at 10, 5 sized 80 x 30, that is two
    // strips of 100 x 5 and two of 10 x 30.
    const std::array<SDL_Rect, 4> border{
        SDL_Rect{0, 0, at.w, face.y}, SDL_Rect{0, bottom, at.w, at.h - bottom},
        SDL_Rect{0, face.y, face.x, face.h}, SDL_Rect{right, face.y, at.w - right, face.h}};
    const auto copyPart = [&](const SDL_Rect& part) {
        // A face touching an edge leaves an empty strip there, which is skipped and counts as
        // drawn.
        if (part.w <= 0 || part.h <= 0) {
            return true;
        }
        const SDL_Rect to{at.x + part.x, at.y + part.y, part.w, part.h};
        return SDL_RenderCopy(&renderer_, &sized, &part, &to) == 0;
    };
    bool drawn = true;
    for (const SDL_Rect& part : border) {
        // The copy comes before the test of earlier results, so one failed part does not keep the
        // others from being drawn.
        drawn = copyPart(part) && drawn;
    }
    if (opaqueFace != nullptr) {
        const SDL_Rect to{at.x + face.x, at.y + face.y, face.w, face.h};
        return SDL_RenderCopy(&renderer_, opaqueFace, nullptr, &to) == 0 && drawn;
    }
    // Blending is off for the face alone and then restored, since the same texture's border needs
    // it.
    SDL_SetTextureBlendMode(&sized, SDL_BLENDMODE_NONE);
    drawn = copyPart(face) && drawn;
    SDL_SetTextureBlendMode(&sized, SDL_BLENDMODE_BLEND);
    return drawn;
}

void SizedTextures::forget(const SDL_Texture& source) {
    // Matches on the source alone, so its copies of all sizes, corners and colours go together.
    // The address is compared and never followed.
    const auto madeOf = [&](const Key& key) { return std::get<0>(key) == &source; };
    faces_.dropWhere(madeOf);
    sized_.dropWhere(madeOf);
}

SDL_Texture* SizedTextures::redraw(SDL_Texture& source, int width, int height, int border, float shown,
                                   SDL_Rect& face) {
    SDL_Texture* sized =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (sized == nullptr) {
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer_);
    if (SDL_SetRenderTarget(&renderer_, sized) != 0) {
        SDL_DestroyTexture(sized);
        return nullptr;
    }
    // The source's own pixels and alpha, unblended, in its colour but not its alpha; its modes are put back
    // after.
    const CopyModes kept = CopyModes::of(source);
    CopyModes{SDL_BLENDMODE_NONE, kept.red, kept.green, kept.blue, 255}.applyTo(source);
    bool drawn = true;
    if (border > 0) {
        int textureWidth = 0;
        int textureHeight = 0;
        SDL_QueryTexture(&source, nullptr, nullptr, &textureWidth, &textureHeight);
        // Cleared first: the corners' rounding leaves texels of the new texture that no piece covers.
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
        SDL_RenderClear(&renderer_);
        const NinePieces nine =
            ninePieces(textureWidth, textureHeight, border,
                       SDL_FRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, shown);
        for (int at = 0; at < nine.count; ++at) {
            const CopyPiece& piece = nine.pieces[static_cast<std::size_t>(at)];
            // After one piece fails the rest are skipped, since the texture is thrown away below.
            drawn = drawn && SDL_RenderCopyF(&renderer_, &source, &piece.source, &piece.target) == 0;
        }
    } else {
        drawn = SDL_RenderCopy(&renderer_, &source, nullptr, nullptr) == 0;
    }
    // Restored ahead of the failure exit, so the source gets its own modes back either way.
    kept.applyTo(source);
    // Read back once, while it is the target; a copy whose pixels cannot be read is blended whole.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (drawn &&
        SDL_RenderReadPixels(&renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0) {
        face = opaqueMiddle(pixels.data(), width, height);
    }
    // The target is switched back before a failed texture is destroyed, so it is not destroyed
    // while being drawn to.
    SDL_SetRenderTarget(&renderer_, previous);
    if (!drawn) {
        SDL_DestroyTexture(sized);
        return nullptr;
    }
    return sized;
}

}  // namespace frontend
