#pragma once

#include <SDL.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "frontend/canvas_view.h"
#include "frontend/picture_textures.h"

namespace frontend {

// A flat rectangle wearing a repeating picture: its corner, the unit directions of its two sides and
// their lengths, and how many world units one repeat of the picture spans. The picture's left edge and
// top row lie at the corner.
struct GroundPlane {
    glm::vec3 corner{0.0f};
    glm::vec3 alongX{1.0f, 0.0f, 0.0f};
    glm::vec3 alongZ{0.0f, 0.0f, 1.0f};
    glm::vec2 extent{0.0f};
    float tile = 1.0f;
};

// The camera as the ground needs it: where it is, how view space turns into the world, the tangent of
// half its vertical field of view, and its near plane.
struct GroundEye {
    glm::vec3 position{0.0f};
    glm::quat fromView{1.0f, 0.0f, 0.0f, 0.0f};
    float halfHeight = 1.0f;
    float nearClip = 0.1f;
};

// The ground filled row by row on the CPU into one streaming texture of the canvas's size, then copied
// in one go. When the plane's slope runs straight up the screen (a level ground under a camera that does
// not roll), each screen row of it lies at one depth, so along a row the ground's point moves by a fixed
// step: a row costs a divide, a pixel an add and a lookup, and the texture is exact in perspective.
// The software renderer draws the same ground as hundreds of textured triangles several times slower.
class GroundFill {
  public:
    explicit GroundFill(SDL_Renderer& renderer) : renderer_(renderer) {}
    GroundFill(const GroundFill&) = delete;
    GroundFill& operator=(const GroundFill&) = delete;
    ~GroundFill();

    // Whether rows of the screen cross this plane at one depth each, seen by this camera.
    static bool fillsByRows(const GroundPlane& plane, const GroundEye& eye);

    // Draws the plane over what is there, leaving the rest of the canvas as it was. False, with nothing
    // drawn, when the plane cannot be filled by rows or the texture cannot be had: the caller draws the
    // ground another way.
    bool paint(const GroundPlane& plane, const PicturePixels& picture, const GroundEye& eye,
               const CanvasView& view);

  private:
    // The ground along one canvas row: columns [first, end), and where the first lands in the picture,
    // in texels times 65536, with the step per column.
    struct Row {
        int first = 0;
        int end = 0;
        std::int64_t u = 0;
        std::int64_t v = 0;
        std::int64_t stepU = 0;
        std::int64_t stepV = 0;
    };

    bool fitTexture(int width, int height);
    Row rowAt(int row, const GroundPlane& plane, const PicturePixels& picture, const GroundEye& eye,
              const CanvasView& view, const SDL_Rect& canvas) const;
    static void fillWrappingByMask(const Row& span, const PicturePixels& picture, std::uint32_t* out);
    static void fillWrappingByRest(const Row& span, const PicturePixels& picture, std::uint32_t* out);
    void copyRows(int first, int end, const SDL_Rect& canvas, bool blended);

    SDL_Renderer& renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::vector<Row> rows_;
};

}  // namespace frontend
