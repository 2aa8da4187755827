/*
 * Draws each frame back to front, refitting the view to the output size first so a resize takes
 * effect at once.
 */
#include "frontend/scene_painter.h"

#include "engine/ui/draw_list.h"

namespace frontend {

// Members are built in declaration order: fonts_ and pictures_ must precede the painters that hold
// references to them.
ScenePainter::ScenePainter(SDL_Renderer& renderer, std::unique_ptr<PictureTextures> pictures)
    : renderer_(renderer),
      pictures_(std::move(pictures)),
      texts_(renderer, fonts_),
      ui_(renderer, *pictures_, texts_),
      world_(renderer, *pictures_) {}

void ScenePainter::draw(const engine::Scene& scene) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    view_.setOutputSize(width, height);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    world_.paint(scene, view_);
    ui_.paint(engine::ui::buildDrawList(scene), view_, scene.runtime().device().language());
    pictures_->frameDrawn();
}

}  // namespace frontend
