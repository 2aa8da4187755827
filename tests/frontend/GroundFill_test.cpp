// The ground filled by rows must look as the textured triangles draw it: the same picture in the same
// place, cut at the same edges, nothing of it behind the camera.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "SoftwareTarget.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/look.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/shape.h"
#include "frontend/ground_fill.h"
#include "frontend/picture_textures.h"
#include "frontend/world_painter.h"

namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 160;

// A picture that changes slowly and wraps without a seam, so a drawing a texel off differs by little and
// one a tile off, mirrored or turned differs by much: red follows the picture's columns, green its rows.
// Of any side: a power of two wraps by a mask, another side by the rest of a division.
engine::PictureRef SmoothTile(int side) {
    std::vector<std::uint8_t> rgba;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto wave = [side](int at) {
                return static_cast<std::uint8_t>(128.0 +
                                                 90.0 * std::sin(2.0 * std::numbers::pi * (at + 0.5) / side));
            };
            rgba.insert(rgba.end(), {wave(column), wave(row), 40, 255});
        }
    }
    return engine::Picture::fromPixels("Test/Tile", side, side, std::move(rgba));
}

struct Shot {
    glm::vec3 eye;
    glm::vec3 lookAt;
    const char* what;
};

// One scene (a textured ground and a camera), drawn offscreen by its own painter.
class GroundScene {
  public:
    GroundScene(const Shot& shot, int pictureSide) {
        auto& camera = runtime_.scene().createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<engine::Camera>();
        camera.transform().setPosition(shot.eye);
        camera.transform().setRotation(engine::lookRotation(shot.lookAt - shot.eye));
        auto& ground = runtime_.scene().createObject("Ground");
        ground.transform().setPosition({1.0f, 0.0f, 2.0f});
        ground.transform().setRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        auto& shape = ground.addComponent<engine::Shape>();
        shape.size = {10.0f, 0.1f, 13.0f};
        shape.offset = {0.0f, -0.05f, 0.0f};
        shape.colour = {0.3f, 0.5f, 0.2f, 1.0f};
        auto& look = ground.addComponent<engine::Look>();
        look.form = engine::Look::Form::Mesh;
        look.picture = SmoothTile(pictureSide);
    }

    // The frame as drawn with the ground by rows or by triangles, as R, G, B, A words.
    std::vector<std::uint32_t> drawn(bool byRows) {
        SoftwareTarget target(kWidth, kHeight);
        EXPECT_NE(target.renderer, nullptr) << SDL_GetError();
        if (target.renderer == nullptr) {
            return {};
        }
        frontend::FilePictureTextures pictures(*target.renderer, "/nonexistent");
        frontend::WorldPainter painter(*target.renderer, pictures);
        painter.setGroundByRows(byRows);
        frontend::CanvasView view;
        view.setOutputSize(kWidth, kHeight);
        painter.paint(runtime_.scene(), view);
        return target.pixels();
    }

  private:
    engine::Runtime runtime_;
};

TEST(GroundFill, RowsDrawTheGroundAsTheTrianglesDo) {
    const Shot shots[] = {
        {{0.0f, 7.0f, -9.0f}, {0.0f, 0.0f, 3.0f}, "from above and behind, the far edge in view"},
        {{-6.0f, 4.0f, -3.0f}, {3.0f, 0.0f, 5.0f}, "turned, the ground's corner on screen"},
        // Low inside the ground, so much of it lies behind the camera and the near plane cuts it.
        {{1.0f, 0.6f, 1.0f}, {1.0f, 0.0f, 6.0f}, "low over the ground"},
    };
    for (const auto& [shot, side] : {std::pair{shots[0], 64}, std::pair{shots[1], 64},
                                     std::pair{shots[2], 64}, std::pair{shots[1], 48}}) {
        SCOPED_TRACE(std::string(shot.what) + ", a picture of side " + std::to_string(side));
        GroundScene scene(shot, side);
        const std::vector<std::uint32_t> rows = scene.drawn(true);
        const std::vector<std::uint32_t> triangles = scene.drawn(false);
        ASSERT_EQ(rows.size(), triangles.size());
        int sampled = 0;
        int close = 0;
        for (int y = 2; y < kHeight; y += 7) {
            for (int x = 3; x < kWidth; x += 7) {
                const std::size_t at = static_cast<std::size_t>(y * kWidth + x);
                ++sampled;
                // Straight triangles bend the picture a little inside each cell, and their edges fall
                // on other pixels than the rows' exact ones: a few samples may differ, most must not.
                close += ChannelGap(rows[at], triangles[at]) <= 24 ? 1 : 0;
            }
        }
        EXPECT_GE(close, sampled * 95 / 100) << close << " of " << sampled << " samples alike";
        // Alike because both drew the ground, not because neither did: the camera looks at a point of it.
        EXPECT_EQ(rows[static_cast<std::size_t>(kHeight / 2 * kWidth + kWidth / 2)] & 0xFFu, 40u);
    }
}

TEST(GroundFill, ARollingCameraIsLeftToTheTriangles) {
    SoftwareTarget target(kWidth, kHeight);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    frontend::GroundFill fill(*target.renderer);
    frontend::PicturePixels picture{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}};
    const frontend::GroundPlane plane{
        {-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {10.0f, 10.0f}, 4.0f};
    frontend::CanvasView view;
    view.setOutputSize(kWidth, kHeight);
    const glm::quat down = engine::lookRotation(glm::vec3(0.0f, -0.5f, 1.0f));
    frontend::GroundEye eye{{0.0f, 3.0f, -4.0f}, down, std::tan(glm::radians(30.0f)), 0.3f};
    EXPECT_TRUE(fill.paint(plane, picture, eye, view));
    eye.fromView = down * glm::angleAxis(glm::radians(10.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    SDL_SetRenderDrawColor(target.renderer, 1, 2, 3, 255);
    SDL_RenderClear(target.renderer);
    EXPECT_FALSE(fill.paint(plane, picture, eye, view));
    const std::vector<std::uint32_t> pixels = target.pixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), pixels[0]), kWidth * kHeight) << "nothing drawn";
}

}  // namespace
