#include "frontend/baked_fills.h"

#include <algorithm>
#include <vector>

namespace frontend {

namespace {

std::uint32_t rgbOf(SDL_Color colour) {
    return (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) |
           colour.b;
}

}  // namespace

BakedFills::~BakedFills() { dropAll(); }

void BakedFills::dropAll() {
    for (auto& [key, texture] : baked_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    baked_.clear();
    bytes_ = 0;
}

bool BakedFills::rectangle(const SDL_FRect& target, SDL_Color colour) {
    return copy(Shape::Rectangle, target, colour);
}

bool BakedFills::disc(const SDL_FRect& target, SDL_Color colour) { return copy(Shape::Disc, target, colour); }

bool BakedFills::copy(Shape shape, const SDL_FRect& target, SDL_Color colour) {
    // The software renderer turns a float rectangle into whole pixels by cutting off the fractions of
    // its corner and of its size, at least one pixel wide and tall: the same here, pixel for pixel.
    const SDL_Rect at{static_cast<int>(target.x), static_cast<int>(target.y),
                      std::max(static_cast<int>(target.w), 1), std::max(static_cast<int>(target.h), 1)};
    // A rectangle's alpha is applied when copied; a disc's is baked into its pixels.
    const std::uint32_t baked = rgbOf(colour) | (shape == Shape::Disc ? std::uint32_t{colour.a} << 24 : 0u);
    const Key key{shape, at.w, at.h, baked};
    auto found = baked_.find(key);
    if (found == baked_.end()) {
        const std::size_t bytes = static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h) * 4u;
        if (bytes > kMostBytes) {
            return false;
        }
        if (bytes_ + bytes > kMostBytes) {
            dropAll();
        }
        found = baked_.emplace(key, bake(shape, at.w, at.h, colour)).first;
        bytes_ += found->second != nullptr ? bytes : 0;
    }
    SDL_Texture* texture = found->second;
    if (texture == nullptr) {
        return false;
    }
    SDL_SetTextureAlphaMod(texture, shape == Shape::Rectangle ? colour.a : 255);
    return SDL_RenderCopy(&renderer_, texture, nullptr, &at) == 0;
}

SDL_Texture* BakedFills::bake(Shape shape, int width, int height, SDL_Color colour) {
    // A rectangle without an alpha channel and with its colour in the pixels rather than as a colour mod:
    // only then does SDL take its fast blend of a whole surface at one alpha.
    SDL_Texture* texture = SDL_CreateTexture(
        &renderer_, shape == Shape::Disc ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
        SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        return nullptr;
    }
    const std::uint32_t inside = rgbOf(colour) | (std::uint32_t{colour.a} << 24);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                      inside);
    if (shape == Shape::Disc) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
                if (dx * dx + dy * dy > 1.0f) {
                    pixels[static_cast<std::size_t>(y * width + x)] = 0u;
                }
            }
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace frontend
