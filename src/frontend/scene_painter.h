#pragma once

#include <SDL.h>

#include <memory>

#include "engine/runtime.h"
#include "frontend/canvas_view.h"
#include "frontend/font_book.h"
#include "frontend/picture_textures.h"
#include "frontend/text_textures.h"
#include "frontend/ui_painter.h"
#include "frontend/world_painter.h"

namespace frontend {

// Draws a whole frame of a scene into a renderer: black bars, then inside the
// canvas the sky, the world and the UI over it. The runtime calls it once per
// frame after the late updates.
class ScenePainter final : public engine::SceneRenderer {
  public:
    ScenePainter(SDL_Renderer& renderer, std::unique_ptr<PictureTextures> pictures);

    void draw(const engine::Scene& scene) override;
    const CanvasView& view() const { return view_; }
    TextTextures& texts() { return texts_; }

  private:
    SDL_Renderer& renderer_;
    std::unique_ptr<PictureTextures> pictures_;
    FontBook fonts_;
    TextTextures texts_;
    UiPainter ui_;
    WorldPainter world_;
    CanvasView view_;
};

}  // namespace frontend
