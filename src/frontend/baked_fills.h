#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace frontend {

// Plain shapes the software renderer would blend pixel by pixel, baked once per size and colour into
// textures and copied 1:1, the blends SDL does fastest: translucent rectangles (the top bar's backdrop,
// the slots, the gauges' troughs) as opaque textures copied at the colour's alpha, and discs (the
// joystick) with their alpha in the pixels. The textures are kept while they fit a bounded budget; over
// it, all are dropped and baked again as they are shown.
class BakedFills {
  public:
    static constexpr std::size_t kMostBytes = 8u << 20;

    explicit BakedFills(SDL_Renderer& renderer) : renderer_(renderer) {}
    BakedFills(const BakedFills&) = delete;
    BakedFills& operator=(const BakedFills&) = delete;
    ~BakedFills();

    // Each blends `colour` over what is there and is false, with nothing drawn, when no texture could be
    // had. The rectangle covers the pixels SDL_RenderFillRectF covers for the same rectangle; the disc
    // the pixels whose centres lie inside the ellipse that fits `target`.
    bool rectangle(const SDL_FRect& target, SDL_Color colour);
    bool disc(const SDL_FRect& target, SDL_Color colour);
    std::size_t bytesHeld() const { return bytes_; }

  private:
    enum class Shape { Rectangle, Disc };
    using Key = std::tuple<Shape, int, int, std::uint32_t>;

    bool copy(Shape shape, const SDL_FRect& target, SDL_Color colour);
    SDL_Texture* bake(Shape shape, int width, int height, SDL_Color colour);
    void dropAll();

    SDL_Renderer& renderer_;
    std::map<Key, SDL_Texture*> baked_;
    std::size_t bytes_ = 0;
};

}  // namespace frontend
