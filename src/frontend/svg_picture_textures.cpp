/*
 * Keeps two caches under the picture's name: textures for drawing and, separately, pixels for
 * those who read them on the CPU. Both are filled on first request through drawnSurface, and each
 * use stamps the entry with the current frame number. frameDrawn belongs after each frame's
 * drawing: it trims what is over budget but spares what that frame used, then starts the next
 * number. Pictures with pixels of their own, without art or with art that failed go to the
 * fallback.
 */
#include "frontend/svg_picture_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "frontend/assets/svg_raster.h"

namespace frontend {

// The scale is held between 0.25 and 4, so 8 becomes 4. Values that are not finite become 1, since
// clamping would let NaN through.
SvgPictureTextures::SvgPictureTextures(SDL_Renderer& renderer, assets::AssetCatalog catalog,
                                       std::unique_ptr<PictureTextures> fallback, float pixelScale,
                                       std::size_t mostBytes)
    : renderer_(renderer),
      catalog_(std::move(catalog)),
      fallback_(std::move(fallback)),
      pixelScale_(std::isfinite(pixelScale) ? std::clamp(pixelScale, 0.25f, 4.0f) : 1.0f),
      mostBytes_(mostBytes) {}

// The textures belong to the renderer, so this object has to go before the renderer does.
SvgPictureTextures::~SvgPictureTextures() {
    for (Kept& entry : recent_) {
        SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* SvgPictureTextures::textureFor(const engine::Picture& picture) {
    // Pixels made in code are that picture's own look, whatever its name.
    if (!picture.hasPixels()) {
        if (SDL_Texture* texture = kept(picture.name())) {
            return texture;
        }
    }
    return fallback_ ? fallback_->textureFor(picture) : nullptr;
}

SDL_Texture* SvgPictureTextures::kept(const std::string& name) {
    if (auto found = byName_.find(name); found != byName_.end()) {
        // Moving the node to the front keeps the list in order of use and leaves the iterators in
        // byName_ valid.
        recent_.splice(recent_.begin(), recent_, found->second);
        found->second->lastFrame = frame_;
        return found->second->texture;
    }
    // A name that failed once is not drawn again, which would otherwise cost a try and a log line
    // every frame.
    if (failed_.contains(name) || !catalog_.pictureFile(name)) {
        return nullptr;
    }
    SDL_Texture* texture = rasterise(name);
    if (texture == nullptr) {
        failed_.insert(name);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    recent_.push_front({name, texture, bytes, frame_});
    byName_.emplace(name, recent_.begin());
    bytes_ += bytes;
    ++rasterised_;
    return texture;
}

void SvgPictureTextures::frameDrawn() {
    // The back of the list is the longest unused. If even that was used this frame, so were all
    // before it, and the cache stays over budget rather than lose a texture in use.
    while (bytes_ > mostBytes_ && !recent_.empty() && recent_.back().lastFrame != frame_) {
        Kept& oldest = recent_.back();
        // Listeners hear of it while the texture still exists, since its address may be given to a
        // new one once it is destroyed.
        tellForgetting(*oldest.texture);
        SDL_DestroyTexture(oldest.texture);
        bytes_ -= oldest.bytes;
        byName_.erase(oldest.name);
        recent_.pop_back();
    }
    if (pixelBytes_ > kMostPixelBytes) {
        // Unlike the textures, over budget every entry not asked for this frame goes at once.
        std::erase_if(pixels_, [this](const auto& entry) {
            if (entry.second.lastFrame == frame_) {
                return false;
            }
            pixelBytes_ -= entry.second.pixels.argb.size() * sizeof(std::uint32_t);
            return true;
        });
    }
    // The number moves on only after both sweeps, which compare against the frame just drawn.
    ++frame_;
    if (fallback_) {
        fallback_->frameDrawn();
    }
}

const PicturePixels* SvgPictureTextures::pixelsFor(const engine::Picture& picture) {
    if (picture.hasPixels() || !catalog_.pictureFile(picture.name())) {
        return fallback_ ? fallback_->pixelsFor(picture) : nullptr;
    }
    auto found = pixels_.find(picture.name());
    if (found == pixels_.end()) {
        PicturePixels pixels;
        if (SDL_Surface* surface = drawnSurface(picture.name())) {
            pixels = PicturePixels::fromSurface(*surface);
            SDL_FreeSurface(surface);
        }
        // A failed drawing is stored too, as empty pixels. While that entry lasts the drawing is
        // not repeated and the fallback answers.
        pixelBytes_ += pixels.argb.size() * sizeof(std::uint32_t);
        found = pixels_.emplace(picture.name(), KeptPixels{std::move(pixels), frame_}).first;
    }
    found->second.lastFrame = frame_;
    if (!found->second.pixels.empty()) {
        return &found->second.pixels;
    }
    return fallback_ ? fallback_->pixelsFor(picture) : nullptr;
}

SDL_Surface* SvgPictureTextures::drawnSurface(const std::string& name) const {
    const auto file = catalog_.pictureFile(name);
    const assets::RasterSize size = assets::AssetCatalog::rasterSize(name);
    // Rounded to the nearest pixel but at least 1: a width of 1 at scale 0.25 would otherwise come
    // to 0.
    const int width = std::max(1, static_cast<int>(std::lround(size.width * pixelScale_)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * pixelScale_)));
    SDL_Surface* surface = file ? assets::RasteriseSvg(*file, width, height) : nullptr;
    if (surface == nullptr) {
        engine::log().error("Picture '{}' could not be drawn: {}", name, SDL_GetError());
        return nullptr;
    }
    // In the renderer's own order of bytes (the software renderer's and GL's first choice), every copy
    // and textured triangle skips a conversion per pixel and can take the renderer's fast paths.
    SDL_Surface* native = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion costs only speed, so the surface is used in the format it has.
    if (native == nullptr) {
        return surface;
    }
    SDL_FreeSurface(surface);
    return native;
}

SDL_Texture* SvgPictureTextures::rasterise(const std::string& name) const {
    SDL_Surface* surface = drawnSurface(name);
    if (surface == nullptr) {
        return nullptr;
    }
    // The texture takes its own copy of the pixels, so the surface can be freed whether or not
    // this succeeds.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace frontend
