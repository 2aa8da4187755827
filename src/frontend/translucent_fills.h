#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace frontend {

// Translucent plain rectangles (the top bar's backdrop, the slots, the gauges' troughs) for the software
// renderer: each size and colour is baked once into an opaque texture and copied 1:1 with the colour's
// alpha, which SDL blends several times faster than it fills a blended rectangle. The textures are kept
// while they fit a bounded budget; over it, all are dropped and baked again as they are shown.
class TranslucentFills {
  public:
    static constexpr std::size_t kMostBytes = 8u << 20;

    explicit TranslucentFills(SDL_Renderer& renderer) : renderer_(renderer) {}
    TranslucentFills(const TranslucentFills&) = delete;
    TranslucentFills& operator=(const TranslucentFills&) = delete;
    ~TranslucentFills();

    // Fills `target` with `colour` blended over what is there, covering the pixels SDL_RenderFillRectF
    // covers for the same rectangle. False, with nothing drawn, when no texture could be had.
    bool fill(const SDL_FRect& target, SDL_Color colour);
    std::size_t bytesHeld() const { return bytes_; }

  private:
    using Key = std::tuple<int, int, std::uint32_t>;
    SDL_Texture* bake(int width, int height, SDL_Color colour);
    void dropAll();

    SDL_Renderer& renderer_;
    std::map<Key, SDL_Texture*> baked_;
    std::size_t bytes_ = 0;
};

}  // namespace frontend
