#pragma once

#include <SDL.h>

#include <array>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/picture.h"
#include "engine/skybox.h"
#include "engine/world_draw_list.h"
#include "frontend/canvas_view.h"
#include "frontend/picture_textures.h"
#include "frontend/solid_meshes.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace frontend {

// The world in 2.5D through the main camera: the sky behind, flat ground
// first, then solids, billboards and particles from far to near, every
// triangle cut at the near plane so nothing behind the camera comes out mirrored.
// It reads the game's state and its clock only, never its random streams.
class WorldPainter {
  public:
    WorldPainter(SDL_Renderer& renderer, PictureTextures& pictures)
        : renderer_(renderer), pictures_(pictures) {}
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;
    ~WorldPainter();

    void paint(const engine::Scene& scene, const CanvasView& view);

  private:
    // A triangle ready for the screen, with what it is drawn with and how far it is. A picture that
    // faces the camera whole lands as an upright rectangle: it is copied there instead (`copy`), with
    // the first corner's colour as its tint, which the software renderer does several times faster.
    struct Triangle {
        SDL_Vertex corners[3];
        SDL_Texture* texture = nullptr;
        float depth = 0.0f;
        bool copy = false;
        SDL_FRect copyTo{};
    };
    struct Projection;

    void paintSky(const engine::Camera& camera, const CanvasView& view);
    void addSolid(const engine::WorldDrawItem& item, const Projection& projection,
                  std::vector<Triangle>& out);
    void addBillboard(const engine::WorldDrawItem& item, const Projection& projection, float time,
                      std::vector<Triangle>& out);
    void addParticles(const engine::WorldDrawItem& item, const Projection& projection,
                      std::vector<Triangle>& out);
    void addPuff(glm::vec3 centre, float size, float age, const Projection& projection,
                 std::vector<Triangle>& out);
    // Enemies gone since the last frame leave a puff where they stood.
    void noteVanished(const std::vector<engine::WorldDrawItem>& items, const engine::Scene& scene,
                      double now);
    void addTexturedTop(const engine::WorldDrawItem& item, SDL_Texture* texture, const Projection& projection,
                        std::vector<Triangle>& out);
    // A picture facing the camera with its foot at `foot`: copied whole when it is all in front of the
    // camera, cut into triangles at the near plane otherwise.
    void addFacingPicture(glm::vec3 foot, glm::vec2 size, SDL_Texture* texture, SDL_Color tone, float depth,
                          const Projection& projection, std::vector<Triangle>& out);
    // One flat triangle of one tone, cut at the near plane, appended in screen pixels.
    static void addClipped(const std::array<glm::vec3, 3>& corners, const std::array<SDL_FPoint, 3>& uvs,
                           SDL_Texture* texture, SDL_Color tone, float depth, const Projection& projection,
                           std::vector<Triangle>& out);
    SDL_Texture* shadowTexture();
    SDL_Texture* namedTexture(const std::string& name, int width, int height);
    void addShadow(glm::vec3 foot, float radius, const Projection& projection, std::vector<Triangle>& out);
    void drawInBatches(const std::vector<Triangle>& triangles);
    SDL_Texture* skyTexture(const engine::SkyMaterial& material);

    SDL_Renderer& renderer_;
    PictureTextures& pictures_;
    SolidMeshes meshes_;
    engine::SkyMaterial defaultSky_;
    // Baked once per sky: a gradient the renderer stretches.
    std::map<const engine::SkyMaterial*, std::pair<engine::SkyMaterialRef, SDL_Texture*>> skies_;
    struct Vanishing {
        glm::vec3 at{0.0f};
        double since = 0.0;
    };
    // By the enemy's creation index, where it stood when last drawn.
    std::map<std::uint64_t, glm::vec3> enemiesSeen_;
    std::vector<Vanishing> puffs_;
    std::string sceneSeen_;
    std::vector<Triangle> ground_;
    std::vector<Triangle> rest_;
    std::vector<SDL_Vertex> batch_;
    // Baked once: a soft dark ellipse, stretched under whatever stands on the ground.
    SDL_Texture* shadow_ = nullptr;
    // Pictures the painter asks for by name alone (the skies, the puff), made once.
    std::map<std::string, engine::PictureRef, std::less<>> named_;
};

}  // namespace frontend
