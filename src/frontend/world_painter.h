#pragma once

#include <SDL.h>

#include <array>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/picture.h"
#include "engine/skybox.h"
#include "engine/world_draw_list.h"
#include "frontend/canvas_view.h"
#include "frontend/ground_fill.h"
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
    WorldPainter(SDL_Renderer& renderer, PictureTextures& pictures);
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;
    ~WorldPainter();

    void paint(const engine::Scene& scene, const CanvasView& view);
    // The flat ground filled row by row on the CPU (the software renderer's way, and the default there)
    // or as textured triangles (the way for a renderer that draws triangles on the graphics card).
    void setGroundByRows(bool byRows) { groundByRows_ = byRows; }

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
    // The flat textured ground, filled by rows when drawn; `at` is where it lies among the flat triangles.
    struct GroundTop {
        GroundPlane plane;
        SDL_Texture* texture = nullptr;
        const PicturePixels* pixels = nullptr;
        std::size_t at = 0;
    };

    void paintSky(const engine::Camera& camera, const CanvasView& view);
    // `flat`: the solid lies on the ground and is drawn under everything else, into `out` in order.
    void addSolid(const engine::WorldDrawItem& item, bool flat, const Projection& projection,
                  std::vector<Triangle>& out);
    // The flat triangles, with the ground's top in its place among them.
    void paintGround(const Projection& projection, const CanvasView& view);
    void addBillboard(const engine::WorldDrawItem& item, const Projection& projection, float time,
                      std::vector<Triangle>& out);
    void addParticles(const engine::WorldDrawItem& item, const Projection& projection,
                      std::vector<Triangle>& out);
    void addPuff(glm::vec3 centre, float size, float age, const Projection& projection,
                 std::vector<Triangle>& out);
    // Enemies gone since the last frame leave a puff where they stood.
    void noteVanished(const std::vector<engine::WorldDrawItem>& items, const engine::Scene& scene,
                      double now);
    // A textured top as triangles in cells small enough that the renderer's straight (not perspective)
    // texture mapping shows no bend: for tops the ground fill cannot take.
    static void addTexturedTop(const GroundPlane& plane, SDL_Texture* texture, const Projection& projection,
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
    void drawInBatches(std::span<const Triangle> triangles);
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
    GroundFill groundFill_;
    bool groundByRows_ = false;
    std::optional<GroundTop> groundTop_;
    std::vector<Triangle> fallbackTop_;
    std::vector<SDL_Vertex> batch_;
    // Baked once: a soft dark ellipse, stretched under whatever stands on the ground.
    SDL_Texture* shadow_ = nullptr;
    // Pictures the painter asks for by name alone (the skies, the puff), made once.
    std::map<std::string, engine::PictureRef, std::less<>> named_;
};

}  // namespace frontend
