#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/draw_list.h"
#include "frontend/baked_fills.h"
#include "frontend/canvas_view.h"
#include "frontend/picture_textures.h"
#include "frontend/sized_textures.h"
#include "frontend/text_textures.h"

namespace engine {
class Picture;
}
namespace engine::ui {
struct NineSlice;
class Image;
class Text;
}  // namespace engine::ui

namespace frontend {

// Draws the UI draw list: images with their colour, tint and fill, texts
// fitted to their boxes, each clipped to its masks. Invisible items cost nothing.
class UiPainter {
  public:
    UiPainter(SDL_Renderer& renderer, PictureTextures& pictures, TextTextures& texts);

    void paint(const std::vector<engine::ui::DrawItem>& items, const CanvasView& view,
               const std::string& language);

  private:
    void paintImage(const engine::ui::Image& image, const engine::ui::DrawItem& item, const CanvasView& view);
    void paintNineSlice(SDL_Texture& texture, const engine::Picture& picture,
                        const engine::ui::NineSlice& slices, const SDL_FRect& target, const CanvasView& view);
    void paintText(const engine::ui::Text& text, const engine::ui::DrawItem& item, const CanvasView& view,
                   const std::string& language);

    SDL_Renderer& renderer_;
    PictureTextures& pictures_;
    TextTextures& texts_;
    std::vector<SDL_Vertex> vertices_;
    BakedFills baked_;
    SizedTextures sized_;
    // Whether translucent plain rectangles and discs, and pictures at the size they are shown, are copied
    // from baked textures (the software renderer's fast way) rather than filled and stretched.
    bool bakeFills_ = false;
};

// 0..1 colour components as SDL's bytes.
SDL_Color toColour(glm::vec4 colour);

}  // namespace frontend
