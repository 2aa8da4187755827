/*
 * Draws a scene's 3D world through SDL's 2D renderer, without a depth buffer: what is drawn later
 * covers what was drawn earlier. For a frame, paint() lays down the sky, turns the world draw list
 * into screen triangles and upright picture copies, and draws the flat solids first, then the rest
 * from far to near. Corners go from world to view space, are cut to the view, and only then become
 * pixels, since the division by distance needs a point in front of the camera. The triangle lists
 * are refilled per frame, while sky textures, named pictures, the shadow texture and the enemies
 * last seen carry over from one frame to the next.
 */
#include "frontend/world_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/look.h"
#include "engine/particles/particle_effect.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/shape.h"
#include "engine/ui/canvas.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/clipped_copy.h"
#include "frontend/software_renderer.h"
#include "frontend/ui_painter.h"

namespace frontend {

namespace {

// Sun from above, behind the right shoulder: tops bright, sides in steps, so solids read as solids.
const glm::vec3 kSunward = glm::normalize(glm::vec3(0.35f, 1.0f, -0.45f));
// The light on a face runs from this value, when it is turned away from the sun, up to 1 when it
// faces the sun squarely.
constexpr float kAmbient = 0.55f;
// Solids thinner than this lie on the ground and are drawn under everything else.
constexpr float kFlatHeight = 0.2f;
// How long the puff of a fallen enemy lasts, in game seconds, and how big it is.
constexpr double kVanishSeconds = 0.45;
constexpr float kVanishSize = 1.0f;
// A ground picture repeats every this many world units; drawn as triangles, it is laid in cells half as
// wide, small enough that the renderer's straight (not perspective) texture mapping shows no bend.
constexpr float kGroundTile = 4.0f;
constexpr int kCellsPerTile = 2;

// The enemy a drawn object belongs to: itself or the root its model hangs under.
const engine::GameObject* enemyOf(const engine::GameObject& object) {
    // The object's own tag is asked first, so a tagged object under a tagged parent counts as
    // itself.
    if (object.compareTag("Enemy")) {
        return &object;
    }
    // Only the direct parent is asked: an object two levels below the tagged one yields null.
    const engine::Transform* parent = object.transform().parent();
    return parent != nullptr && parent->gameObject().compareTag("Enemy") ? &parent->gameObject() : nullptr;
}

// The top of a box solid as a plane in the world, its picture's corner at the top's corner; none when
// the top has no area.
std::optional<GroundPlane> topPlaneOf(const engine::WorldDrawItem& item) {
    const engine::Shape& shape = *item.shape;
    const glm::vec2 extent = glm::vec2(shape.size.x, shape.size.z) * glm::vec2(item.scale.x, item.scale.z);
    // Written as "not greater than zero" so that a NaN extent is turned down along with zero and
    // negative ones.
    if (!(extent.x > 0.0f) || !(extent.y > 0.0f)) {
        return std::nullopt;
    }
    // The lift is still in the shape's own units and gets the item's scale below; the corner is
    // built from the extent, which is scaled already, so it is added afterwards. A top of size 10
    // by 6 under a scale of 2 in x has the extent 20 by 6 and its corner at -10, -3 from the
    // middle.
    const glm::vec3 lift = shape.offset + glm::vec3(0.0f, shape.size.y * 0.5f, 0.0f);
    const glm::vec3 corner{-extent.x * 0.5f, 0.0f, -extent.y * 0.5f};
    return GroundPlane{item.position + item.rotation * (lift * item.scale + corner),
                       item.rotation * glm::vec3(1.0f, 0.0f, 0.0f),
                       item.rotation * glm::vec3(0.0f, 0.0f, 1.0f), extent, kGroundTile};
}

// The normal must have unit length and be in world space, as kSunward is. A face whose normal has
// a dot product of 0.5 with the sun gets 0.55 + 0.45 * 0.5 = 0.775 of its colour; faces turned
// from the sun stop at the ambient part. Alpha passes through unchanged.
glm::vec4 shaded(glm::vec4 colour, glm::vec3 normal) {
    const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, kSunward));
    return {glm::vec3(colour) * light, colour.a};
}

}  // namespace

// World to view space and view space to output pixels, for one frame's camera.
struct WorldPainter::Projection {
    glm::vec3 eye;
    // The inverse of the camera's rotation, while fromView is the rotation itself; the two must
    // come from the same camera state, as facing pictures are built with one and projected with
    // the other.
    glm::quat toView;
    glm::quat fromView;
    // The tangent of half the vertical field of view: how far the view reaches above its middle at
    // distance 1.
    float halfHeight;
    float nearClip;
    // Borrowed from the caller of paint(), so a Projection must not outlive that call.
    const CanvasView* view;

    // In the result x points right, y up and z ahead, so z is the distance that depth sorting and
    // the near plane work with.
    glm::vec3 toViewSpace(glm::vec3 world) const { return toView * (world - eye); }
    GroundEye groundEye() const { return {eye, fromView, halfHeight, nearClip}; }
    // Needs z above zero, which clipping or a check against nearClip ensures first. With a
    // halfHeight of 0.5, a point 1 up and 4 ahead gives 1 / (4 * 0.5) = 0.5, which is three
    // quarters of the way up the reference canvas.
    SDL_FPoint toPixels(glm::vec3 viewSpace) const {
        const glm::vec2 ndc{viewSpace.x / (viewSpace.z * halfHeight * engine::Camera::kAspect),
                            viewSpace.y / (viewSpace.z * halfHeight)};
        const glm::vec2 canvas = (ndc + 1.0f) * 0.5f * engine::ui::Canvas::kReferenceSize;
        const glm::vec2 pixels = view->toPixels(canvas);
        return {pixels.x, pixels.y};
    }

    // The triangle cut to the view: at the near plane, so nothing behind the camera comes out mirrored,
    // and a little outside the screen's edges, so no corner lands at pixel coordinates the renderer cannot
    // take. Emits the pieces left as a fan of triangles.
    template <class Emit>
    void clipped(const std::array<glm::vec3, 3>& corners, const std::array<SDL_FPoint, 3>& uvs,
                 Emit emit) const {
        // Cutting a convex polygon with a plane adds at most one corner, so a triangle and five
        // planes give at most 3 + 5 = 8. The loop's guard leaves room for the two corners one turn
        // can add.
        constexpr int kMost = 9;
        struct Corner {
            glm::vec3 at;
            SDL_FPoint uv;
        };
        Corner polygon[kMost];
        Corner cut[kMost];
        int count = 3;
        for (std::size_t at = 0; at < 3; ++at) {
            polygon[at] = {corners[at], uvs[at]};
        }
        // The factor 1.1 puts the side planes a tenth outside the screen's edges; the cut edges
        // therefore fall where the clip rectangle hides them.
        const float wide = halfHeight * engine::Camera::kAspect * 1.1f;
        const float tall = halfHeight * 1.1f;
        // Each plane keeps the points where a·p + d ≥ 0.
        const glm::vec4 planes[5] = {{0.0f, 0.0f, 1.0f, -nearClip},
                                     {1.0f, 0.0f, wide, 0.0f},
                                     {-1.0f, 0.0f, wide, 0.0f},
                                     {0.0f, 1.0f, tall, 0.0f},
                                     {0.0f, -1.0f, tall, 0.0f}};
        for (const glm::vec4& plane : planes) {
            int kept = 0;
            for (int at = 0; at < count && kept + 2 <= kMost; ++at) {
                // Walks the polygon's edges from a to b, the last one leading back to the first
                // corner. A corner inside the plane is kept, and an edge with just one end inside
                // adds the point where it crosses, so the corners stay in order round the polygon.
                const Corner& a = polygon[at];
                const Corner& b = polygon[(at + 1) % count];
                const float da = glm::dot(glm::vec3(plane), a.at) + plane.w;
                const float db = glm::dot(glm::vec3(plane), b.at) + plane.w;
                if (da >= 0.0f) {
                    cut[kept++] = a;
                }
                if ((da >= 0.0f) != (db >= 0.0f)) {
                    // The two distances lie on different sides of the plane, so their difference
                    // is not zero. With da = 3 and db = -1 the crossing is at 3 / 4 of the way
                    // from a to b, and the picture coordinates are taken at the same share.
                    const float t = da / (da - db);
                    cut[kept++] = {a.at + (b.at - a.at) * t,
                                   {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
                }
            }
            count = kept;
            std::copy(cut, cut + count, polygon);
            // Fewer than three corners enclose no area: the triangle lies outside this plane, and
            // nothing is emitted.
            if (count < 3) {
                return;
            }
        }
        // The polygon is still convex after the cuts, so a fan from its first corner covers it
        // without overlap: five corners give three triangles.
        for (int fan = 1; fan + 1 < count; ++fan) {
            emit(std::array<glm::vec3, 3>{polygon[0].at, polygon[fan].at, polygon[fan + 1].at},
                 std::array<SDL_FPoint, 3>{polygon[0].uv, polygon[fan].uv, polygon[fan + 1].uv});
        }
    }
};

// Whether SDL draws in software is asked once, here. software_ copies groundByRows_, so
// groundByRows_ must be declared before it in the class: members are initialised in the order of
// their declaration.
WorldPainter::WorldPainter(SDL_Renderer& renderer, PictureTextures& pictures)
    : renderer_(renderer),
      pictures_(pictures),
      groundFill_(renderer),
      groundByRows_(rendersInSoftware(renderer)),
      software_(groundByRows_),
      sizedSky_(renderer, pictures) {}

// Destroys the textures this class created itself, the shadow and the baked skies. Those that came
// from pictures_ are left alone. The painter must go before the renderer, because SDL destroys a
// renderer's textures along with it.
WorldPainter::~WorldPainter() {
    if (shadow_ != nullptr) {
        SDL_DestroyTexture(shadow_);
    }
    for (auto& [material, baked] : skies_) {
        SDL_DestroyTexture(baked.second);
    }
}

// Without a main camera nothing is drawn and the record of enemies seen stays as it was. Otherwise
// the order of the steps is the order of the layers: sky, flat ground, then everything that stands
// on it.
void WorldPainter::paint(const engine::Scene& scene, const CanvasView& view) {
    const engine::Camera* camera = engine::Camera::main(scene);
    if (camera == nullptr) {
        return;
    }
    paintSky(*camera, view);
    const Projection projection{camera->transform().position(),
                                glm::inverse(camera->transform().rotation()),
                                camera->transform().rotation(),
                                std::tan(glm::radians(camera->fieldOfView()) * 0.5f),
                                camera->nearClip(),
                                &view};
    std::vector<engine::WorldDrawItem> items = engine::buildWorldDrawList(scene);
    // The lists and groundTop_ are emptied together, since groundTop_ holds a position within
    // ground_ that means nothing once the list is refilled.
    ground_.clear();
    rest_.clear();
    groundTop_.reset();
    const double now = scene.runtime().clock().time();
    const float time = static_cast<float>(now);
    // Must run before the puffs are added: it starts the new ones at age 0 and drops those that
    // have reached kVanishSeconds, so the ages computed below stay under 1.
    noteVanished(items, scene, now);
    for (const Vanishing& puff : puffs_) {
        // The times are subtracted as doubles and narrowed afterwards, so a long game time does
        // not cost the short age its precision.
        addPuff(puff.at, kVanishSize, static_cast<float>((now - puff.since) / kVanishSeconds), projection,
                rest_);
    }
    for (const engine::WorldDrawItem& item : items) {
        switch (item.kind) {
            case engine::WorldDrawItem::Kind::Solid:
                // The height after scaling decides: a solid 1 high under a scale of 0.1 is 0.1
                // high and counts as ground.
                if (item.shape->size.y * item.scale.y < kFlatHeight) {
                    addSolid(item, true, projection, ground_);
                } else {
                    addSolid(item, false, projection, rest_);
                }
                break;
            case engine::WorldDrawItem::Kind::Billboard:
                addBillboard(item, projection, time, rest_);
                break;
            case engine::WorldDrawItem::Kind::Particles:
                addParticles(item, projection, rest_);
                break;
        }
    }
    // Farthest first, so that near things cover far ones. The sort is stable because the pieces of
    // one token or puff share a depth, and ties must keep their order or they could swap from
    // frame to frame. The ground list is not sorted; its flat solids are drawn in the order of the
    // draw list.
    std::stable_sort(rest_.begin(), rest_.end(),
                     [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
    // Cut triangles reach a little past the canvas and upright pictures are not cut at the sides
    // at all; the clip rectangle hides both. It is lifted again at the end so that it does not
    // limit what is drawn next.
    SDL_Rect canvas = view.canvasRect();
    SDL_RenderSetClipRect(&renderer_, &canvas);
    paintGround(projection, view);
    drawInBatches(rest_);
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

// Draws the flat solids in their list order, with the top that is filled by rows slotted in where
// its triangles would have been. If 30 triangles were listed before it, those 30 go first, then
// the fill, then the remaining ones over it.
void WorldPainter::paintGround(const Projection& projection, const CanvasView& view) {
    if (!groundTop_) {
        drawInBatches(ground_);
        return;
    }
    const std::span<const Triangle> flat(ground_);
    drawInBatches(flat.first(groundTop_->at));
    if (!groundFill_.paint(groundTop_->plane, *groundTop_->pixels, projection.groundEye(), view)) {
        // When the row fill reports that it did not paint, the same top is built as triangles
        // after all. They go to a list of their own: adding to ground_ could move the memory that
        // the span above points into.
        fallbackTop_.clear();
        addTexturedTop(groundTop_->plane, groundTop_->texture, projection, fallbackTop_);
        drawInBatches(fallbackTop_);
    }
    drawInBatches(flat.subspan(groundTop_->at));
}

// Returns the gradient for a material, baked on first use and then found by the material's
// address. The colours are read only while baking. The owner slot stays null here and is filled by
// paintSky().
SDL_Texture* WorldPainter::skyTexture(const engine::SkyMaterial& material) {
    auto found = skies_.find(&material);
    if (found != skies_.end()) {
        return found->second.second;
    }
    constexpr int kSteps = 64;
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, kSteps);
    std::vector<std::uint32_t> pixels(kSteps);
    for (int row = 0; row < kSteps; ++row) {
        // Runs from 1 in the top row, the zenith, to 0 in the last, the horizon. The cubic below
        // eases both ends: at a quarter of the way up the mix is 0.0625 * 2.5, about 0.16, so the
        // horizon's colour lingers.
        const float up = 1.0f - static_cast<float>(row) / (kSteps - 1);
        const SDL_Color colour =
            toColour(glm::mix(material.horizon, material.zenith, up * up * (3.0f - 2.0f * up)));
        // ABGR8888 names the bytes from the highest down, so red sits in the lowest byte and the
        // opaque alpha in the highest.
        pixels[static_cast<std::size_t>(row)] = static_cast<std::uint32_t>(colour.r) |
                                                (static_cast<std::uint32_t>(colour.g) << 8) |
                                                (static_cast<std::uint32_t>(colour.b) << 16) | (0xFFu << 24);
    }
    if (texture != nullptr) {
        // The texture is one pixel wide, so a row takes 4 bytes.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    // A texture that could not be created is stored as null as well, so the gradient is not
    // computed again on later frames.
    skies_[&material] = {nullptr, texture};
    return texture;
}

// Fills the canvas in two parts: the sky from the top down to the horizon, the horizon's colour
// below it. A camera without a skybox, or with one that has no material, gets defaultSky_.
void WorldPainter::paintSky(const engine::Camera& camera, const CanvasView& view) {
    const auto* sky = camera.gameObject().getComponent<engine::Skybox>();
    const engine::SkyMaterial& material = sky != nullptr && sky->material ? *sky->material : defaultSky_;
    SDL_Texture* texture = skyTexture(material);
    if (sky != nullptr && sky->material) {
        // Kept alive while baked, so its address is not taken by another sky.
        skies_[&material].first = sky->material;
    }
    const SDL_Rect canvas = view.canvasRect();
    // The horizon is where a point far ahead at the camera's height lands.
    glm::vec3 ahead = camera.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Dropping the vertical part leaves the direction level, so the point below is at the camera's
    // own height however far the camera tilts.
    ahead.y = 0.0f;
    // The value for a camera that looks straight up or down: it has no level direction,
    // normalising would divide by zero, and the band then covers the canvas down to its bottom.
    float horizonY = static_cast<float>(canvas.y + canvas.h);
    if (glm::dot(ahead, ahead) > 1e-6f) {
        // A point at eye height projects to the same screen height at any distance along this
        // line, so half the far clip serves as well as another.
        const glm::vec3 far = camera.transform().position() + glm::normalize(ahead) * camera.farClip() * 0.5f;
        const glm::vec3 onScreen = camera.worldToScreenPoint(far);
        horizonY = view.toPixels({0.0f, onScreen.y}).y;
    }
    // On a canvas 600 high that starts at 0, a horizon at 240 gives a band of 240 and leaves 360
    // for the haze. A horizon above the canvas gives a band of height 0, and the haze fills
    // everything.
    const SDL_FRect band{static_cast<float>(canvas.x), static_cast<float>(canvas.y),
                         static_cast<float>(canvas.w),
                         std::max(0.0f, horizonY - static_cast<float>(canvas.y))};
    // The sky's own picture where there is one, else the material's gradient.
    SDL_Texture* picture = material.name.empty()
                               ? nullptr
                               : namedTexture(assets::AssetCatalog::skyPicture(material.name), 256, 512);
    if (picture != nullptr) {
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        texture = picture;
    }
    // Stretched once to the band's size where the renderer stretches slowly, then copied 1:1: stretched every
    // frame, a drawn battle frame costs 3.7 to 5.4 % more instructions (the wall time, 0 to 3 %, is within
    // noise).
    if (texture != nullptr && band.h > 0.0f && !(software_ && sizedSky_.copy(*texture, band))) {
        // Reached when the renderer is not the software one, or when sizedSky_ reports that it
        // could not make the copy.
        SDL_RenderCopyF(&renderer_, texture, nullptr, &band);
    }
    // Below the horizon, beyond the arena's edge: the haze of the horizon. Only that part is filled.
    const SDL_Color horizon = toColour(material.horizon);
    // Starts where the band ends. When the horizon lies at or below the canvas's bottom the height
    // is zero or negative, and the fill is skipped.
    const SDL_FRect below{band.x, band.y + band.h, band.w,
                          static_cast<float>(canvas.y + canvas.h) - (band.y + band.h)};
    if (below.h > 0.0f) {
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, horizon.r, horizon.g, horizon.b, 255);
        SDL_RenderFillRectF(&renderer_, &below);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    }
}

// Adds a solid's visible faces, one colour to a face. A box that wears a picture has its top laid
// separately, either as textured triangles or noted in groundTop_ for the row fill. With flat set,
// the list passed in must be ground_, as paintGround() uses the position noted here on that list.
void WorldPainter::addSolid(const engine::WorldDrawItem& item, bool flat, const Projection& projection,
                            std::vector<Triangle>& out) {
    const engine::Shape& shape = *item.shape;
    if (shape.colour.a <= 0.0f) {
        return;
    }
    const auto* look = item.object->getComponent<engine::Look>();
    SDL_Texture* top = look != nullptr && look->form == engine::Look::Form::Mesh && look->picture &&
                               shape.kind == engine::Shape::Kind::Box
                           ? pictures_.textureFor(*look->picture)
                           : nullptr;
    // A plane exists only together with a texture, so the branches below may use look and its
    // picture without asking again.
    const std::optional<GroundPlane> plane = top != nullptr ? topPlaneOf(item) : std::nullopt;
    const PicturePixels* pixels = nullptr;
    // The ground's picture filled by rows: as textured triangles a drawn battle frame costs 26 to 37 % more
    // instructions and 51 to 67 % (offscreen), 159 to 169 % (Xvfb) more wall time.
    if (plane && flat && groundByRows_ && !groundTop_ &&
        GroundFill::fillsByRows(*plane, projection.groundEye())) {
        // Only one top in a frame can be filled by rows, the first that qualifies; later ones are
        // laid as triangles. Null pixels lead there too.
        pixels = pictures_.pixelsFor(*look->picture);
    }
    if (pixels != nullptr) {
        // The list's present length marks the top's place in the drawing order.
        groundTop_ = GroundTop{*plane, top, pixels, out.size()};
    } else if (plane) {
        addTexturedTop(*plane, top, projection, out);
    }
    for (const UnitMesh::Face& face : meshes_.of(shape.kind).faces) {
        // The picture takes the place of the top, so its plain faces are left out. The test uses
        // the unit mesh's own normal, before the item's rotation.
        if (top != nullptr && face.normal.y > 0.5f) {
            continue;
        }
        // Normals are divided by the scale where corners are multiplied by it, or they would lean
        // wrongly on a stretched solid: stretched 4 times in x, a normal of (1, 1, 0) becomes
        // (0.25, 1, 0) before it is normalised. The lower limit avoids a division by zero for a
        // solid without thickness.
        const glm::vec3 normal =
            glm::normalize(item.rotation * (face.normal / glm::max(shape.size * item.scale, 1e-4f)));
        std::array<glm::vec3, 3> corners{};
        for (int at = 0; at < 3; ++at) {
            // Size, offset, scale, rotation and position are applied in the same order as in
            // topPlaneOf(); the two must agree, or the picture would come away from the box's
            // sides.
            const glm::vec3 local = shape.offset + face.corners[static_cast<std::size_t>(at)] * shape.size;
            corners[static_cast<std::size_t>(at)] = item.position + item.rotation * (local * item.scale);
        }
        // Faces turned away are hidden behind the front ones of a closed solid.
        if (glm::dot(normal, corners[0] - projection.eye) >= 0.0f) {
            // One corner is enough for the test, because all points of a face's plane give the
            // same product with its normal.
            continue;
        }
        const SDL_Color colour = toColour(shaded(shape.colour, normal));
        std::array<glm::vec3, 3> inView{};
        for (std::size_t at = 0; at < 3; ++at) {
            inView[at] = projection.toViewSpace(corners[at]);
        }
        // Plain faces have no picture, so the coordinates passed along are all zero.
        projection.clipped(
            inView, {}, [&](const std::array<glm::vec3, 3>& cut, const std::array<SDL_FPoint, 3>&) {
                Triangle triangle;
                for (std::size_t at = 0; at < 3; ++at) {
                    triangle.corners[at] = {projection.toPixels(cut[at]), colour, {0.0f, 0.0f}};
                }
                // The mean distance of the piece's corners: 4, 5 and 9 give 6. It orders the
                // pieces in rest_; in the ground list it has no effect.
                triangle.depth = (cut[0].z + cut[1].z + cut[2].z) / 3.0f;
                out.push_back(triangle);
            });
    }
}

// Lays the picture over the plane in square cells of two triangles each, with the cells at the far
// edges cut to the plane's extent. Each cell starts its picture coordinates afresh, so they stay
// within the picture although it repeats across the plane.
void WorldPainter::addTexturedTop(const GroundPlane& plane, SDL_Texture* texture,
                                  const Projection& projection, std::vector<Triangle>& out) {
    // An opaque picture is copied, not blended; only the ground wears it.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // White leaves the picture's colours as they are; the top is not shaded by the sun.
    const SDL_Color tone{255, 255, 255, 255};
    const float cell = plane.tile / kCellsPerTile;
    auto place = [&](float x, float z) {
        return projection.toViewSpace(plane.corner + plane.alongX * x + plane.alongZ * z);
    };
    // The wrap is taken at the cell's corner and the distance within the cell added to it. With a
    // tile of 4, the cell from 2 to 4 runs from 0.5 to 1; wrapping the far edge itself would give
    // 0 there, and the picture would run backwards.
    auto uvOf = [&](float x, float z, float cellX, float cellZ) {
        const float u = std::fmod(cellX, plane.tile) / plane.tile;
        const float v = std::fmod(cellZ, plane.tile) / plane.tile;
        return SDL_FPoint{u + (x - cellX) / plane.tile, v + (z - cellZ) / plane.tile};
    };
    // The small margin keeps rounding from adding a last cell of almost no width.
    for (float z0 = 0.0f; z0 < plane.extent.y - 1e-3f; z0 += cell) {
        // An extent of 5 with cells of 2 gives cells from 0 to 2, 2 to 4 and 4 to 5.
        const float z1 = std::min(z0 + cell, plane.extent.y);
        for (float x0 = 0.0f; x0 < plane.extent.x - 1e-3f; x0 += cell) {
            const float x1 = std::min(x0 + cell, plane.extent.x);
            const std::array<glm::vec3, 4> at{place(x0, z0), place(x1, z0), place(x1, z1), place(x0, z1)};
            const std::array<SDL_FPoint, 4> uv{uvOf(x0, z0, x0, z0), uvOf(x1, z0, x0, z0),
                                               uvOf(x1, z1, x0, z0), uvOf(x0, z1, x0, z0)};
            // Both triangles share the diagonal from corner 0 to corner 2, so they cover the cell
            // without a gap.
            for (const auto& [first, second, third] :
                 {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
                projection.clipped(
                    {at[first], at[second], at[third]}, {uv[first], uv[second], uv[third]},
                    [&](const std::array<glm::vec3, 3>& cut, const std::array<SDL_FPoint, 3>& cutUv) {
                        Triangle triangle;
                        triangle.texture = texture;
                        for (std::size_t corner = 0; corner < 3; ++corner) {
                            triangle.corners[corner] = {projection.toPixels(cut[corner]), tone,
                                                        cutUv[corner]};
                        }
                        triangle.depth = (cut[0].z + cut[1].z + cut[2].z) / 3.0f;
                        out.push_back(triangle);
                    });
            }
        }
    }
}

// Keeps one picture per name. The size counts only on the first request for a name, so callers
// must agree on it. The texture is asked for anew on each call and may be null, which the callers
// check.
SDL_Texture* WorldPainter::namedTexture(const std::string& name, int width, int height) {
    auto found = named_.find(name);
    if (found == named_.end()) {
        found = named_.emplace(name, engine::Picture::sized(name, width, height)).first;
    }
    return pictures_.textureFor(*found->second);
}

// Adds a picture that stands upright towards the camera, with foot at the middle of its lower
// edge. In front of the near plane it becomes a single copy to a rectangle; otherwise it is cut as
// two triangles. The depth comes from the caller and holds for the whole picture.
void WorldPainter::addFacingPicture(glm::vec3 foot, glm::vec2 size, SDL_Texture* texture, SDL_Color tone,
                                    float depth, const Projection& projection, std::vector<Triangle>& out) {
    const glm::vec3 right = projection.fromView * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = projection.fromView * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 a = projection.toViewSpace(foot - right * (size.x * 0.5f));
    const glm::vec3 c = projection.toViewSpace(foot + right * (size.x * 0.5f) + up * size.y);
    // Facing the camera, all four corners lie at one distance: in front of the near plane the picture is
    // an upright rectangle on the screen.
    if (a.z > projection.nearClip) {
        const SDL_FPoint bottomLeft = projection.toPixels(a);
        const SDL_FPoint topRight = projection.toPixels(c);
        Triangle copied;
        // A copy travels in the same list as the triangles so that it is sorted with them. Only
        // the first corner's colour is used, as the tone; drawInBatches() does not read the other
        // corners.
        copied.texture = texture;
        copied.copy = true;
        copied.corners[0].color = tone;
        // Pixels count downwards, so the upper edge has the smaller y and the height is bottom
        // minus top.
        copied.copyTo = {bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
        copied.depth = depth;
        out.push_back(copied);
        return;
    }
    const glm::vec3 b = projection.toViewSpace(foot + right * (size.x * 0.5f));
    const glm::vec3 d = projection.toViewSpace(foot - right * (size.x * 0.5f) + up * size.y);
    auto emitCut = [&](const std::array<glm::vec3, 3>& corners, const std::array<SDL_FPoint, 3>& uvs) {
        addClipped(corners, uvs, texture, tone, depth, projection, out);
    };
    // Picture rows count from the top, so the foot has a vertical coordinate of 1 and the head 0.
    emitCut({a, b, c}, {SDL_FPoint{0, 1}, SDL_FPoint{1, 1}, SDL_FPoint{1, 0}});
    emitCut({a, c, d}, {SDL_FPoint{0, 1}, SDL_FPoint{1, 0}, SDL_FPoint{0, 0}});
}

// Gives all pieces of a cut triangle the caller's depth instead of their own mean, so that the
// parts of one picture or token stay together when sorted.
void WorldPainter::addClipped(const std::array<glm::vec3, 3>& corners, const std::array<SDL_FPoint, 3>& uvs,
                              SDL_Texture* texture, SDL_Color tone, float depth, const Projection& projection,
                              std::vector<Triangle>& out) {
    projection.clipped(corners, uvs,
                       [&](const std::array<glm::vec3, 3>& cut, const std::array<SDL_FPoint, 3>& uv) {
                           Triangle triangle;
                           triangle.texture = texture;
                           for (std::size_t at = 0; at < 3; ++at) {
                               triangle.corners[at] = {projection.toPixels(cut[at]), tone, uv[at]};
                           }
                           triangle.depth = depth;
                           out.push_back(triangle);
                       });
}

// Bakes a soft black ellipse on first use and keeps it. When the texture cannot be created the
// result is null, addShadow() draws a fan instead, and the next call tries again.
SDL_Texture* WorldPainter::shadowTexture() {
    if (shadow_ != nullptr) {
        return shadow_;
    }
    constexpr int kWide = 64;
    constexpr int kTall = 32;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWide * kTall));
    for (int row = 0; row < kTall; ++row) {
        for (int column = 0; column < kWide; ++column) {
            // The middle of the pixel is mapped to the range -1 to 1 on both axes, so a circle of
            // radius 1 fills the oblong texture as an ellipse.
            const float x = (static_cast<float>(column) + 0.5f) / kWide * 2.0f - 1.0f;
            const float y = (static_cast<float>(row) + 0.5f) / kTall * 2.0f - 1.0f;
            // Black, 60 of 255 inside, its edge softened over the outer tenth.
            const float inside = std::clamp((1.0f - std::sqrt(x * x + y * y)) * 10.0f, 0.0f, 1.0f);
            // At 0.95 of the radius inside is 0.5 and the alpha 30. The colour bytes stay zero,
            // which is black; the alpha goes in the top byte, as ARGB8888 has it.
            pixels[static_cast<std::size_t>(row * kWide + column)] =
                static_cast<std::uint32_t>(std::lround(60.0f * inside)) << 24;
        }
    }
    shadow_ = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWide, kTall);
    if (shadow_ != nullptr) {
        SDL_UpdateTexture(shadow_, nullptr, pixels.data(), kWide * 4);
        SDL_SetTextureBlendMode(shadow_, SDL_BLENDMODE_BLEND);
    }
    return shadow_;
}

// Lays a round shadow on the level through foot. It goes into the list that is drawn after the
// whole ground, so the ground cannot cover it.
void WorldPainter::addShadow(glm::vec3 foot, float radius, const Projection& projection,
                             std::vector<Triangle>& out) {
    constexpr int kSegments = 12;
    // The same strength as the inside of the baked ellipse, so the change from one way to the
    // other shows little.
    const SDL_Color colour{0, 0, 0, 60};
    const glm::vec3 centre = projection.toViewSpace(foot + glm::vec3(0.0f, 0.01f, 0.0f));
    // All in front of the camera, the shadow is copied from a baked ellipse over the box its rim spans:
    // a fan of blended triangles costs the software renderer several times more.
    std::array<glm::vec3, 4> rim{projection.toViewSpace(foot + glm::vec3(-radius, 0.01f, 0.0f)),
                                 projection.toViewSpace(foot + glm::vec3(radius, 0.01f, 0.0f)),
                                 projection.toViewSpace(foot + glm::vec3(0.0f, 0.01f, -radius)),
                                 projection.toViewSpace(foot + glm::vec3(0.0f, 0.01f, radius))};
    SDL_Texture* baked = shadowTexture();
    if (baked != nullptr && std::all_of(rim.begin(), rim.end(),
                                        [&](const glm::vec3& at) { return at.z > projection.nearClip; })) {
        // Finds the pixel box around the four rim points; the baked ellipse is stretched to fill
        // it.
        SDL_FPoint low = projection.toPixels(rim[0]);
        SDL_FPoint high = low;
        for (const glm::vec3& at : rim) {
            const SDL_FPoint point = projection.toPixels(at);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        Triangle copied;
        copied.texture = baked;
        copied.copy = true;
        // White at full alpha keeps the texture's own strength.
        copied.corners[0].color = SDL_Color{255, 255, 255, 255};
        copied.copyTo = {low.x, low.y, high.x - low.x, high.y - low.y};
        copied.depth = centre.z + 0.05f;
        out.push_back(copied);
        return;
    }
    // Taken when a rim point is at or behind the near plane, or the texture is missing: twelve
    // slices of 30 degrees, cut like other triangles.
    for (int segment = 0; segment < kSegments; ++segment) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
        const float b = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment + 1) / kSegments;
        const std::array<glm::vec3, 3> corners{
            centre,
            projection.toViewSpace(foot + glm::vec3(std::cos(a) * radius, 0.01f, std::sin(a) * radius)),
            projection.toViewSpace(foot + glm::vec3(std::cos(b) * radius, 0.01f, std::sin(b) * radius))};
        projection.clipped(
            corners, {}, [&](const std::array<glm::vec3, 3>& cut, const std::array<SDL_FPoint, 3>&) {
                Triangle triangle;
                for (std::size_t at = 0; at < 3; ++at) {
                    triangle.corners[at] = {projection.toPixels(cut[at]), colour, {0.0f, 0.0f}};
                }
                // Just behind what stands on it.
                triangle.depth = centre.z + 0.05f;
                out.push_back(triangle);
            });
    }
}

// Draws an object that faces the camera: its shadow first, then its picture, or a round token when
// it has no texture. Size, foot and colour are worked out from the animator's state before either
// is drawn, so both ways show the same movement.
void WorldPainter::addBillboard(const engine::WorldDrawItem& item, const Projection& projection, float time,
                                std::vector<Triangle>& out) {
    const engine::Look& look = *item.look;
    glm::vec4 colour = look.colour;
    if (colour.a <= 0.0f) {
        return;
    }
    // A negative scale mirrors an object, but its size must stay positive.
    glm::vec2 size = look.size * glm::vec2(std::abs(item.scale.x), std::abs(item.scale.y));
    glm::vec3 foot = item.position + look.offset;
    // The animator's state shows in how the token moves: a bob when running, a lunge when attacking, a flash
    // when hit.
    if (const auto* animator = item.object->getComponent<engine::Animator>()) {
        const std::string_view state = animator->currentStateName();
        const float into = animator->currentStateTime();
        if (state == "Run") {
            // The absolute sine lets the token hop without sinking below its foot: up to 12 % of
            // its height, a hop about every 0.22 seconds.
            foot.y += std::abs(std::sin(into * 14.0f)) * 0.12f * size.y;
        } else if (state == "Attack") {
            // The sine's argument stops at pi, so the lunge plays once: it peaks about 0.26
            // seconds into the state and is over after about 0.52, however long the state lasts.
            const float swell = std::sin(std::min(into * 6.0f, std::numbers::pi_v<float>));
            size *= glm::vec2(1.0f + 0.25f * swell, 1.0f - 0.1f * swell);
        } else if (state == "Hit") {
            // Moves the colour 60 % of the way to white and leaves the alpha alone.
            colour = glm::mix(colour, glm::vec4(1.0f, 1.0f, 1.0f, colour.a), 0.6f);
        } else {
            // In any other state the token breathes by 3 % of its height. The creation index
            // shifts the phase, so that a group does not breathe in step.
            size.y *= 1.0f + 0.03f * std::sin(time * 3.0f + static_cast<float>(item.object->creationIndex()));
        }
    }
    // Scenery pictures carry their shadow drawn in; what moves gets one under its feet.
    if (!look.picture || !look.picture->name().starts_with("Arena/")) {
        // Placed at the item's position rather than at foot, so the shadow stays on the ground
        // while the token hops.
        addShadow(item.position, size.x * 0.45f, projection, out);
    }
    const glm::vec3 right = projection.fromView * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = projection.fromView * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 middle = foot + up * (size.y * 0.5f);
    SDL_Texture* texture = look.picture ? pictures_.textureFor(*look.picture) : nullptr;
    if (look.picture && look.picture->plainColour()) {
        colour *= *look.picture->plainColour();
    }
    const SDL_Color bytes = toColour(colour);
    // The distance of the middle stands for the whole billboard; its slices would otherwise be
    // sorted one by one.
    const float depth = projection.toViewSpace(middle).z;
    auto emitCut = [&](const std::array<glm::vec3, 3>& corners, const std::array<SDL_FPoint, 3>& uvs,
                       SDL_Color tone) { addClipped(corners, uvs, texture, tone, depth, projection, out); };
    if (texture != nullptr) {
        addFacingPicture(foot, size, texture, bytes, depth, projection, out);
        return;
    }
    // Without a picture: a round token, lit from above with a darker rim below.
    constexpr int kSegments = 16;
    const glm::vec3 centre = projection.toViewSpace(middle);
    const SDL_Color rim = toColour(glm::vec4(glm::vec3(colour) * 0.7f, colour.a));
    for (int segment = 0; segment < kSegments; ++segment) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
        const float b = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment + 1) / kSegments;
        const glm::vec3 pa =
            middle + right * (std::cos(a) * size.x * 0.5f) + up * (std::sin(a) * size.y * 0.5f);
        const glm::vec3 pb =
            middle + right * (std::cos(b) * size.x * 0.5f) + up * (std::sin(b) * size.y * 0.5f);
        // The two sines add up to less than -0.6 for six of the sixteen slices, those round the
        // bottom; they get the darker colour.
        const bool lower = std::sin(a) + std::sin(b) < -0.6f;
        emitCut({centre, projection.toViewSpace(pa), projection.toViewSpace(pb)}, {}, lower ? rim : bytes);
    }
}

// Compares the enemies drawn in this frame with those of the frame before and starts a puff where
// one is missing. Absence from the draw list is what counts, whatever the cause.
void WorldPainter::noteVanished(const std::vector<engine::WorldDrawItem>& items, const engine::Scene& scene,
                                double now) {
    // On a change of scene the old enemies are forgotten first; otherwise they would all count as
    // fallen and leave puffs in the new scene.
    if (scene.name() != sceneSeen_) {
        sceneSeen_ = scene.name();
        enemiesSeen_.clear();
        puffs_.clear();
    }
    // Keyed by creation index rather than by pointer, so an enemy that no longer exists is not
    // touched when the two frames are compared.
    std::map<std::uint64_t, glm::vec3> seen;
    for (const engine::WorldDrawItem& item : items) {
        if (item.kind != engine::WorldDrawItem::Kind::Billboard) {
            continue;
        }
        if (const engine::GameObject* enemy = enemyOf(*item.object)) {
            // The position is that of the tagged object, not of the drawn part. Several billboards
            // of one enemy share its entry, so it leaves a single puff.
            seen[enemy->creationIndex()] = enemy->transform().position();
        }
    }
    for (const auto& [index, at] : enemiesSeen_) {
        if (!seen.contains(index)) {
            // The position is the one noted in the last frame that drew the enemy, since the
            // object may be gone by now.
            puffs_.push_back({at, now});
        }
    }
    // Replaced only after the comparison; from here on this frame is the one the next call
    // compares with.
    enemiesSeen_ = std::move(seen);
    std::erase_if(puffs_, [now](const Vanishing& puff) { return now - puff.since >= kVanishSeconds; });
}

void WorldPainter::addParticles(const engine::WorldDrawItem& item, const Projection& projection,
                                std::vector<Triangle>& out) {
    const engine::ParticleEffect& effect = *item.particles;
    // Keeps the division and the remainder below from working with a lifetime of zero.
    const float life = std::max(effect.startLifetime(), 1e-3f);
    // A playing effect repeats over its lifetime: at time 2.5 with a lifetime of 2 the age is
    // 0.25. A stopped one gets age 1, at which addPuff() adds nothing.
    const float age = effect.isPlaying() ? std::fmod(effect.time(), life) / life : 1.0f;
    addPuff(item.position, effect.startSize() * effect.particleScale().x, age, projection, out);
}

void WorldPainter::addPuff(glm::vec3 at, float size, float age, const Projection& projection,
                           std::vector<Triangle>& out) {
    // The puff picture swells and fades with its age (0 to 1).
    if (SDL_Texture* picture = namedTexture("Fx/Puff", 128, 128)) {
        // Half way through its life the puff has an alpha of 128; at age 1 it has none and is left
        // out.
        const std::uint8_t alpha =
            static_cast<std::uint8_t>(std::lround(255.0f * std::clamp(1.0f - age, 0.0f, 1.0f)));
        if (alpha == 0) {
            return;
        }
        // Grows from size to 1.8 times size over the puff's life.
        const float side = size * (1.0f + 0.8f * age);
        const glm::vec3 up = projection.fromView * glm::vec3(0.0f, 1.0f, 0.0f);
        // The lower edge lies a fifth of the side below the given point, so the puff's middle is
        // 0.3 of a side above it and rises a little as the puff grows.
        const glm::vec3 foot = at - up * (side * 0.2f);
        addFacingPicture(foot, {side, side}, picture, SDL_Color{255, 255, 255, alpha},
                         projection.toViewSpace(foot + up * (side * 0.5f)).z, projection, out);
        return;
    }
    // Effects carry no colour of their own yet: puffs are white, as dust and sparkle read on any ground.
    const glm::vec4 tint{1.0f};
    const glm::vec3 right = projection.fromView * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = projection.fromView * glm::vec3(0.0f, 1.0f, 0.0f);
    // A ring of puffs that spreads and fades with its age (0 to 1); placed by index, never by chance.
    constexpr int kPuffs = 6;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(puff) / kPuffs;
        // The ring's radius grows from 0.3 of size to the full size, while the puffs in it shrink
        // to half their radius.
        const float spread = size * (0.3f + 0.7f * age);
        const glm::vec3 centre =
            at + right * (std::cos(angle) * spread) + up * (std::sin(angle) * spread + size * 0.5f);
        const float radius = size * 0.35f * (1.0f - 0.5f * age);
        // Starts at 80 % opacity and falls evenly to nothing at age 1.
        const SDL_Color colour = toColour({glm::vec3(tint), tint.a * 0.8f * (1.0f - age)});
        if (colour.a == 0) {
            continue;
        }
        const glm::vec3 inView = projection.toViewSpace(centre);
        const std::array<glm::vec3, 4> corners{
            projection.toViewSpace(centre - right * radius), projection.toViewSpace(centre + up * radius),
            projection.toViewSpace(centre + right * radius), projection.toViewSpace(centre - up * radius)};
        // A puff is a diamond, its corners taken as left, top, right and bottom and split along
        // the line from left to right.
        for (const auto& triangle : {std::array<glm::vec3, 3>{corners[0], corners[1], corners[2]},
                                     std::array<glm::vec3, 3>{corners[0], corners[2], corners[3]}}) {
            projection.clipped(
                triangle, {}, [&](const std::array<glm::vec3, 3>& cut, const std::array<SDL_FPoint, 3>&) {
                    Triangle drawn;
                    for (std::size_t corner = 0; corner < 3; ++corner) {
                        drawn.corners[corner] = {projection.toPixels(cut[corner]), colour, {0.0f, 0.0f}};
                    }
                    // Both halves take the distance of the diamond's middle, so they are sorted as
                    // one.
                    drawn.depth = inView.z;
                    out.push_back(drawn);
                });
        }
    }
}

// Draws the list in the order given. Neighbouring triangles with the same texture and the same
// opacity class go to SDL in one call; a copy is drawn by itself and ends the batch. Nothing is
// reordered to make batches longer, as that would break the far to near order.
void WorldPainter::drawInBatches(std::span<const Triangle> triangles) {
    // A textured triangle does not count as opaque here; SDL blends it by the texture's own mode,
    // not by the renderer's draw mode set below.
    auto opaque = [](const Triangle& triangle) {
        return triangle.texture == nullptr && triangle.corners[0].color.a == 255 &&
               triangle.corners[1].color.a == 255 && triangle.corners[2].color.a == 255;
    };
    std::size_t start = 0;
    while (start < triangles.size()) {
        SDL_Texture* texture = triangles[start].texture;
        if (triangles[start].copy) {
            const SDL_Color tone = triangles[start].corners[0].color;
            // The tone is set on the texture itself, which later draws use too, so it is put back
            // to white and full alpha right after the copy.
            SDL_SetTextureColorMod(texture, tone.r, tone.g, tone.b);
            SDL_SetTextureAlphaMod(texture, tone.a);
            copyInside(renderer_, *texture, nullptr, triangles[start].copyTo);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            ++start;
            continue;
        }
        const bool solid = opaque(triangles[start]);
        batch_.clear();
        std::size_t end = start;
        // The first triangle meets all of these conditions by its own values, so end moves past
        // start and the outer loop advances.
        for (; end < triangles.size() && !triangles[end].copy && triangles[end].texture == texture &&
               opaque(triangles[end]) == solid;
             ++end) {
            batch_.insert(batch_.end(), std::begin(triangles[end].corners), std::end(triangles[end].corners));
        }
        // Opaque faces are copied, not blended: the software renderer then fills them several times faster.
        SDL_SetRenderDrawBlendMode(&renderer_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Without an index list SDL takes the vertices three at a time, which is how the corners
        // were appended.
        SDL_RenderGeometry(&renderer_, texture, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
        start = end;
    }
    // Leaves the renderer blending whatever the last batch was, as paintSky() does after its fill.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace frontend
