#include "frontend/translucent_fills.h"

#include <algorithm>
#include <vector>

namespace frontend {

TranslucentFills::~TranslucentFills() { dropAll(); }

void TranslucentFills::dropAll() {
    for (auto& [key, texture] : baked_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    baked_.clear();
    bytes_ = 0;
}

bool TranslucentFills::fill(const SDL_FRect& target, SDL_Color colour) {
    // The software renderer turns a float rectangle into whole pixels by cutting off the fractions of
    // its corner and of its size, at least one pixel wide and tall: the same here, pixel for pixel.
    const SDL_Rect at{static_cast<int>(target.x), static_cast<int>(target.y),
                      std::max(static_cast<int>(target.w), 1), std::max(static_cast<int>(target.h), 1)};
    const Key key{at.w, at.h,
                  (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) |
                      colour.b};
    auto found = baked_.find(key);
    if (found == baked_.end()) {
        const std::size_t bytes = static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h) * 4u;
        if (bytes > kMostBytes) {
            return false;
        }
        if (bytes_ + bytes > kMostBytes) {
            dropAll();
        }
        found = baked_.emplace(key, bake(at.w, at.h, colour)).first;
        bytes_ += found->second != nullptr ? bytes : 0;
    }
    SDL_Texture* texture = found->second;
    if (texture == nullptr) {
        return false;
    }
    SDL_SetTextureAlphaMod(texture, colour.a);
    return SDL_RenderCopy(&renderer_, texture, nullptr, &at) == 0;
}

SDL_Texture* TranslucentFills::bake(int width, int height, SDL_Color colour) {
    // Without an alpha channel, and with the colour in the pixels rather than as a colour mod: only then
    // does SDL take its fast blend of a whole surface at one alpha.
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    const std::uint32_t pixel =
        (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) | colour.b;
    const std::vector<std::uint32_t> pixels(
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixel);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace frontend
