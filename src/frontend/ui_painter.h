#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/draw_list.h"
#include "frontend/canvas_view.h"
#include "frontend/picture_textures.h"
#include "frontend/text_textures.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace frontend {

// Draws the UI draw list: images with their colour, tint and fill, texts
// fitted to their boxes, each clipped to its masks. Invisible items cost nothing.
class UiPainter {
  public:
    UiPainter(SDL_Renderer& renderer, PictureTextures& pictures, TextTextures& texts)
        : renderer_(renderer), pictures_(pictures), texts_(texts) {}
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    void paint(const std::vector<engine::ui::DrawItem>& items, const CanvasView& view,
               const std::string& language);

  private:
    void paintImage(const engine::ui::Image& image, const engine::ui::DrawItem& item, const CanvasView& view);
    void paintText(const engine::ui::Text& text, const engine::ui::DrawItem& item, const CanvasView& view,
                   const std::string& language);

    // A round image of one colour is this disc, copied with its tint: as a fan of blended triangles the
    // software renderer made a temporary surface for every triangle, every frame.
    SDL_Texture* discTexture();

    SDL_Renderer& renderer_;
    PictureTextures& pictures_;
    TextTextures& texts_;
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* disc_ = nullptr;
};

// 0..1 colour components as SDL's bytes.
SDL_Color toColour(glm::vec4 colour);

}  // namespace frontend
