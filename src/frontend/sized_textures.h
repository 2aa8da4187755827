#pragma once

#include <SDL.h>

#include <cstddef>
#include <tuple>

#include "frontend/bounded_textures.h"
#include "frontend/picture_textures.h"

namespace frontend {

// Pictures redrawn once at the exact pixel size they are shown at, so that every later frame copies them
// 1:1: the software renderer stretches and blends a picture pixel by pixel in its slowest way, while a 1:1
// copy takes its fast blends. Only for textures that outlive this cache (the pictures' and the skies'),
// since a freed texture's address may come back for another one. Kept within a bounded budget; over it,
// all are dropped and redrawn as they are shown.
class SizedTextures {
  public:
    static constexpr std::size_t kMostBytes = 16u << 20;

    explicit SizedTextures(SDL_Renderer& renderer) : renderer_(renderer), sized_(kMostBytes) {}
    // Also forgets the copies of each texture `pictures` lets go.
    SizedTextures(SDL_Renderer& renderer, PictureTextures& pictures) : SizedTextures(renderer) {
        pictures_ = &pictures;
        pictures.whenForgetting(this, [this](const SDL_Texture& source) { forget(source); });
    }
    ~SizedTextures() {
        if (pictures_ != nullptr) {
            pictures_->stopTelling(this);
        }
    }
    SizedTextures(const SizedTextures&) = delete;
    SizedTextures& operator=(const SizedTextures&) = delete;

    // Copies the whole of `source` over `target` as SDL_RenderCopyF would, with the source's blend mode,
    // colour and alpha (a copy is kept per colour, so a colour that changes every frame fills the budget);
    // at an alpha below 1 its opaque face may come out up to 2 of 255 apart (opaqueFaceOf below).
    // False, with nothing drawn, when no sized texture could be had.
    bool copy(SDL_Texture& source, const SDL_FRect& target) { return copySliced(source, target, 0, 0.0f); }
    // The same for a picture drawn as nine pieces (frontend/nine_slice.h), corners of `border` texels
    // shown `shown` pixels wide; a border of 0 copies it whole.
    bool copySliced(SDL_Texture& source, const SDL_FRect& target, int border, float shown);
    // Drops the copies made of `source`, which is about to be destroyed.
    void forget(const SDL_Texture& source);
    std::size_t bytesHeld() const { return sized_.bytesHeld(); }

  private:
    // The source, the size shown, for nine pieces the corners' texels and shown pixels, and the source's
    // colour as 0xRRGGBB: the copy is made in that colour, so that drawing it is a plain blend. SDL's
    // software renderer blends a tinted copy pixel by pixel in generic code, an untinted one in its fast
    // blitter; a frame with the storage panel open drew its UI in 1.5 ms tinted at copy time.
    using Key = std::tuple<SDL_Texture*, int, int, int, int, Uint32>;
    // Also finds the copy's opaque face (frontend/opaque_middle.h) into `face`.
    SDL_Texture* redraw(SDL_Texture& source, int width, int height, int border, float shown, SDL_Rect& face);
    // The copy drawn with its border blended and its opaque face unblended, or, given `opaqueFace`, that
    // copied at its alpha.
    bool copyAroundFace(SDL_Texture& sized, const SDL_Rect& at, const SDL_Rect& face,
                        SDL_Texture* opaqueFace);
    // The face of `sized` in a texture without an alpha channel: copied at an alpha below 1 (the slots, the
    // storage panel), it takes the renderer's fast blend for a whole texture's alpha instead of the generic
    // one for a texture's alpha times its pixels' (the two round the last bit apart, by at most 2 of 255).
    SDL_Texture* opaqueFaceOf(SDL_Texture& sized, const SDL_Rect& face);

    SDL_Renderer& renderer_;
    PictureTextures* pictures_ = nullptr;
    BoundedTextures<Key, SDL_Rect> sized_;
    BoundedTextures<Key> faces_{kMostBytes / 2};
};

}  // namespace frontend
