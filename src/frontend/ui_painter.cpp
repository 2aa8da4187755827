#include "frontend/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "frontend/clipped_copy.h"
#include "frontend/nine_slice.h"
#include "frontend/software_renderer.h"

namespace frontend {

namespace {

using engine::ui::FillMethod;
using engine::ui::Rect;

// A joystick's base and knob are round; every other image is the rectangle it covers.
bool isRound(const engine::GameObject& object) {
    if (object.getComponent<engine::ui::Joystick>() != nullptr) {
        return true;
    }
    // Only the direct parent counts; an image two levels below a joystick is drawn as a rectangle.
    const engine::Transform* parent = object.transform().parent();
    return parent != nullptr && parent->gameObject().getComponent<engine::ui::Joystick>() != nullptr;
}

// Shrinks one side so that the rectangle has the picture's proportions, and keeps the centre: a
// square picture in a 200 x 100 box becomes 100 x 100 with 50 free on either side.
Rect keptAspect(const Rect& rect, const engine::Picture& picture) {
    const float aspect = static_cast<float>(picture.width()) / static_cast<float>(picture.height());
    glm::vec2 size = rect.size();
    // The lower bound avoids dividing by zero for a box without height.
    if (size.x / std::max(size.y, 1e-3f) > aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    return Rect::fromMinSize(rect.center() - size * 0.5f, size);
}

// Light texts get a dark outline, so they read over the lightest arena and the lightest panel alike; a
// dark text sits on a plate of its own.
bool isLight(glm::vec4 colour) { return 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b > 0.5f; }

// A fan from the centre: a full circle, or the clock-face part of a radial fill from the top, clockwise.
void fan(std::vector<SDL_Vertex>& out, const SDL_FRect& box, float from, float to, SDL_Color colour,
         bool round) {
    // A whole turn gets 48 segments and a quarter 12; a sliver of 0.05 would get 3 and is raised
    // to 4.
    const int segments = std::max(4, static_cast<int>(std::ceil((to - from) * 48.0f)));
    const SDL_FPoint centre{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    // Turns run from 0 at the top. As y points down on screen, a quarter turn gives (1, 0), the
    // right-hand side, and so the sweep is clockwise.
    auto pointAt = [&](float turn) {
        const float angle = turn * 2.0f * std::numbers::pi_v<float>;
        float x = std::sin(angle);
        float y = -std::cos(angle);
        if (!round) {
            // Out to the rectangle's edge, so a square gauge fills its corners.
            const float reach = 1.0f / std::max(std::abs(x), std::abs(y));
            // At an eighth of a turn x and y are 0.707 and -0.707, and the reach of 1.414 takes
            // them to the corner (1, -1).
            x *= reach;
            y *= reach;
        }
        const SDL_FPoint at{centre.x + x * box.w * 0.5f, centre.y + y * box.h * 0.5f};
        // Texture coordinates follow the position in the box, so a partial sweep uncovers the
        // picture without distorting it.
        return SDL_Vertex{at, colour, {(at.x - box.x) / box.w, (at.y - box.y) / box.h}};
    };
    const SDL_Vertex middle{centre, colour, {0.5f, 0.5f}};
    for (int segment = 0; segment < segments; ++segment) {
        const float a = from + (to - from) * static_cast<float>(segment) / static_cast<float>(segments);
        const float b = from + (to - from) * static_cast<float>(segment + 1) / static_cast<float>(segments);
        // Every segment is a separate triangle repeating the centre, because the vertices are
        // drawn without an index list.
        out.push_back(middle);
        out.push_back(pointAt(a));
        out.push_back(pointAt(b));
    }
}

}  // namespace

SDL_Color toColour(glm::vec4 colour) {
    // Adding a half makes the cast round: 0.5 becomes 128, while 1.0 gives 255.5 and still ends at
    // 255. The clamp keeps the cast within a byte.
    const glm::vec4 bytes = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<Uint8>(bytes.r), static_cast<Uint8>(bytes.g), static_cast<Uint8>(bytes.b),
            static_cast<Uint8>(bytes.a)};
}

UiPainter::UiPainter(SDL_Renderer& renderer, PictureTextures& pictures, TextTextures& texts)
    : renderer_(renderer),
      pictures_(pictures),
      texts_(texts),
      baked_(renderer),
      sized_(renderer, pictures),
      bakeFills_(rendersInSoftware(renderer)) {}

void UiPainter::paint(const std::vector<engine::ui::DrawItem>& items, const CanvasView& view,
                      const std::string& language) {
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    const SDL_Rect canvas = view.canvasRect();
    for (const engine::ui::DrawItem& item : items) {
        if (item.graphic->drawnColour().a <= 0.0f) {
            continue;
        }
        SDL_Rect clip = view.toPixelRect(item.clip);
        // A mask may reach past the canvas; the overlap keeps drawing inside it.
        SDL_IntersectRect(&clip, &canvas, &clip);
        SDL_RenderSetClipRect(&renderer_, &clip);
        // The exact type is checked before the cast; a graphic that is neither kind draws nothing.
        if (item.graphic->isExactly<engine::ui::Image>()) {
            paintImage(static_cast<const engine::ui::Image&>(*item.graphic), item, view);
        } else if (item.graphic->isExactly<engine::ui::Text>()) {
            paintText(static_cast<const engine::ui::Text&>(*item.graphic), item, view, language);
        }
    }
    // Clipping outlasts this call unless removed, and would cut whatever is drawn next.
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void UiPainter::paintImage(const engine::ui::Image& image, const engine::ui::DrawItem& item,
                           const CanvasView& view) {
    glm::vec4 colour = image.drawnColour();
    SDL_Texture* texture = nullptr;
    Rect rect = item.rect;
    if (const engine::Picture* picture = image.picture().get()) {
        colour *= picture->plainColour().value_or(glm::vec4(1.0f));
        texture = pictures_.textureFor(*picture);
        if (image.preserveAspect()) {
            rect = keptAspect(rect, *picture);
        }
    }
    const float fill = image.fillAmount();
    if (colour.a <= 0.0f || fill <= 0.0f) {
        return;
    }
    const SDL_Color bytes = toColour(colour);
    const bool round = isRound(image.gameObject());
    // A radial fill that is full shows the whole picture, copied as any other.
    const bool partRadial = image.fillMethod() == FillMethod::Radial360 && fill < 1.0f;
    // Fast path, the baked disc (the joystick): as a fan of triangles a drawn battle frame costs 10 to 15 %
    // more instructions and 11 to 20 % more wall time.
    if (round && !partRadial && texture == nullptr && bakeFills_ &&
        baked_.disc(view.toPixelFRect(rect), bytes)) {
        return;
    }
    if (partRadial || round) {
        vertices_.clear();
        fan(vertices_, view.toPixelFRect(rect), 0.0f, partRadial ? fill : 1.0f, bytes, round);
        SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                           0);
        return;
    }
    // Horizontal fills grow from the left edge, vertical ones from the bottom: the part shown is a sub-rect.
    Rect shown = rect;
    SDL_Rect source{0, 0, 0, 0};
    int textureWidth = 0;
    int textureHeight = 0;
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        source = {0, 0, textureWidth, textureHeight};
    }
    if (fill < 1.0f && image.fillMethod() == FillMethod::Horizontal) {
        shown.max.x = rect.min.x + rect.width() * fill;
        source.w = static_cast<int>(std::lround(static_cast<float>(textureWidth) * fill));
    } else if (fill < 1.0f) {
        shown.max.y = rect.min.y + rect.height() * fill;
        source.h = static_cast<int>(std::lround(static_cast<float>(textureHeight) * fill));
        source.y = textureHeight - source.h;
    }
    const SDL_FRect target = view.toPixelFRect(shown);
    // Fast path, the baked translucent rectangle (the top bar's backdrop, the gauges): filled and blended
    // instead, a drawn battle frame costs 12 to 24 % more instructions and 6 to 13 % more wall time.
    if (texture == nullptr && bytes.a < 255 && bakeFills_ && baked_.rectangle(target, bytes)) {
        return;
    }
    if (texture == nullptr) {
        // An opaque rectangle is filled, not blended: several times faster with the software renderer.
        SDL_SetRenderDrawBlendMode(&renderer_, bytes.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
        SDL_RenderFillRectF(&renderer_, &target);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(texture, bytes.a);
    if (fill >= 1.0f && image.nineSlice().active()) {
        paintNineSlice(*texture, *image.picture(), image.nineSlice(), target, view);
        return;
    }
    // Fast path, the picture kept at the size it is shown: stretched every frame instead, a drawn battle
    // frame costs 7.5 to 12.6 % more instructions and up to 13 % more wall time (one run of four was within
    // noise).
    if (fill >= 1.0f && bakeFills_ && sized_.copy(*texture, target)) {
        return;
    }
    copyInside(renderer_, *texture, &source, target);
}

void UiPainter::paintNineSlice(SDL_Texture& texture, const engine::Picture& picture,
                               const engine::ui::NineSlice& slices, const SDL_FRect& target,
                               const CanvasView& view) {
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // The border is given in the picture's pixels; the texture may be rasterised at another size.
    const int border = static_cast<int>(
        std::lround(slices.border * static_cast<float>(textureWidth) / static_cast<float>(picture.width())));
    const float shown = slices.shown * view.scale();
    // Fast path, the framed picture kept whole at the size it is shown: as nine stretched pieces a drawn
    // battle frame costs 27 % more instructions, 62 % with the storage panel's slots open, and 15 to 27 %
    // more wall time.
    if (bakeFills_ && sized_.copySliced(texture, target, border, shown)) {
        return;
    }
    const NinePieces nine = ninePieces(textureWidth, textureHeight, border, target, shown);
    for (int at = 0; at < nine.count; ++at) {
        const CopyPiece& piece = nine.pieces[static_cast<std::size_t>(at)];
        copyInside(renderer_, texture, &piece.source, piece.target);
    }
}

void UiPainter::paintText(const engine::ui::Text& text, const engine::ui::DrawItem& item,
                          const CanvasView& view, const std::string& language) {
    const TextTexture* drawn =
        texts_.textureFor(language, text.text(), text.fontSize(), item.rect.width(), item.rect.height(),
                          text.alignment(), view.scale(), isLight(text.colour()));
    if (drawn == nullptr) {
        return;
    }
    const SDL_FRect box = view.toPixelFRect(item.rect);
    const float width = static_cast<float>(drawn->width);
    const float height = static_cast<float>(drawn->height);
    const float x = box.x + (box.w - width) * 0.5f * static_cast<float>(horizontalPlace(text.alignment()));
    const float y = box.y + (box.h - height) * 0.5f * static_cast<float>(verticalPlace(text.alignment()));
    // Whole pixels: a text copied 1:1 stays sharp, and the software renderer copies it without scaling.
    const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), drawn->width,
                          drawn->height};
    const SDL_Color bytes = toColour(text.drawnColour());
    SDL_SetTextureColorMod(drawn->texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(drawn->texture, bytes.a);
    SDL_RenderCopy(&renderer_, drawn->texture, nullptr, &target);
}

}  // namespace frontend
