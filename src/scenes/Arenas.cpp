#include "scenes/Arenas.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/look.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/nav/nav_surface_holder.h"
#include "engine/nav/open_ground.h"
#include "engine/physics/body.h"
#include "engine/scene.h"
#include "engine/shape.h"
#include "scenes/ArenaTiles.h"
#include "scenes/BattleTemplates.h"
#include "screens/MapLoader.h"

namespace scenes::arenas {

namespace {

static_assert(kArenaCount == MapLoader::kMapCount, "one arena for every map the loader picks from");

using enum PropKind;

std::string ArenaPicture(int arena, std::string_view part) {
    return "Arena/" + std::to_string(arena) + "/" + std::string(part);
}

const char* KindName(PropKind kind) {
    switch (kind) {
        case Rock:
            return "Rock";
        case Tree:
            return "Tree";
        case Crate:
            return "Crate";
        case Pillar:
            return "Pillar";
    }
    return "Prop";
}

void AddShape(engine::GameObject& object, engine::Shape::Kind kind, glm::vec3 size, glm::vec3 colour,
              float lift) {
    auto& shape = object.addComponent<engine::Shape>();
    shape.kind = kind;
    shape.size = size;
    shape.colour = glm::vec4(colour, 1.0f);
    shape.offset = {0.0f, lift, 0.0f};
}

// `box` is the prop's full width, height and depth; every look stands on the ground inside it.
void AddLook(engine::GameObject& object, PropKind kind, glm::vec3 box) {
    using engine::Shape;
    switch (kind) {
        case Rock:
            AddShape(object, Shape::Kind::Sphere, box, {0.52f, 0.52f, 0.50f}, box.y * 0.5f);
            return;
        case Tree:
            AddShape(object, Shape::Kind::Capsule, {box.x * 0.3f, box.y * 0.5f, box.z * 0.3f},
                     {0.45f, 0.30f, 0.18f}, box.y * 0.25f);
            AddShape(object, Shape::Kind::Sphere, {box.x, box.y * 0.65f, box.z}, {0.22f, 0.48f, 0.22f},
                     box.y * 0.675f);
            return;
        case Crate:
            AddShape(object, Shape::Kind::Box, box, {0.62f, 0.45f, 0.25f}, box.y * 0.5f);
            return;
        case Pillar:
            AddShape(object, Shape::Kind::Box, {box.x * 0.8f, box.y, box.z * 0.8f}, {0.80f, 0.78f, 0.72f},
                     box.y * 0.5f);
            AddShape(object, Shape::Kind::Box, {box.x, box.y * 0.1f, box.z}, {0.85f, 0.83f, 0.78f},
                     box.y * 0.95f);
            return;
    }
}

// The arena's own picture of a prop, standing where the solid stands. The pictures leave a tenth of
// their height below the foot for the drawn shadow, and a prop fills a share of its square picture
// (a tree nearly all of it, a crate under three quarters), so the side makes each one about its box's size.
void AddPicture(engine::GameObject& object, int arena, PropKind kind, glm::vec3 box) {
    float side = box.y;
    switch (kind) {
        case Rock:
            side = box.x * 1.15f;
            break;
        case Tree:
            side = box.y;
            break;
        case Crate:
            side = box.y * 1.4f;
            break;
        case Pillar:
            side = box.y * 1.15f;
            break;
    }
    templates::AddBillboard(object, engine::Picture::sized(ArenaPicture(arena, KindName(kind)), 128, 128),
                            {side, side}, {0.0f, -side * 0.08f, 0.0f});
}

void AddProp(engine::GameObject& root, int arena, const Prop& prop, std::size_t number) {
    auto& object = root.scene().createObject(KindName(prop.kind) + std::to_string(number), &root.transform());
    object.transform().setLocalPosition({prop.placeXZ.x, 0.0f, prop.placeXZ.y});
    const glm::vec3 box = PropSize(prop);
    AddLook(object, prop.kind, box);
    AddPicture(object, arena, prop.kind, box);
    // Every prop stands taller than the camera's lowest swing, so any of them may touch it.
    auto& body = object.addComponent<engine::Body>();
    body.setBox(box);
    body.setCenter({0.0f, box.y * 0.5f, 0.0f});
    body.setLayer(templates::kSceneryLayer);
    body.setStatic(true);
}

void AddGround(engine::GameObject& root, int arena, const ArenaLayout& layout) {
    auto& ground = root.scene().createObject("Ground", &root.transform());
    AddShape(ground, engine::Shape::Kind::Box, {2.0f * layout.halfSizeXZ.x, 0.1f, 2.0f * layout.halfSizeXZ.y},
             layout.groundColour, -0.05f);
    // The solid stays the ground; its top wears the arena's picture where the window has it.
    auto& look = ground.addComponent<engine::Look>();
    look.form = engine::Look::Form::Mesh;
    look.picture = engine::Picture::sized(ArenaPicture(arena, "Ground"), 256, 256);
}

}  // namespace

// One arena's walkable ground, made by the first copy that needs it. Runtimes
// on several threads may share it, so it is made once under a once-flag;
// after that it is only read.
class ArenaSet::Ground {
  public:
    explicit Ground(const ArenaLayout& layout) : layout_(&layout) {}

    std::shared_ptr<const engine::NavSurface> get() {
        std::call_once(built_, [this] { surface_ = BuildWalkableGround(*layout_); });
        return surface_;
    }

  private:
    const ArenaLayout* layout_;
    std::once_flag built_;
    std::shared_ptr<const engine::NavSurface> surface_;
};

namespace {

// The copy holds its ground by a shared pointer of its own, so the template
// stays whole even when it outlives the set that made it.
engine::TemplateRef MakeArena(int index, std::shared_ptr<ArenaSet::Ground> ground) {
    const ArenaLayout& layout = *Layout(index);
    return engine::makeTemplate("Map" + std::to_string(index),
                                [&layout, index, ground = std::move(ground)](engine::GameObject& root) {
                                    AddGround(root, index, layout);
                                    for (std::size_t number = 0; number < layout.props.size(); ++number) {
                                        AddProp(root, index, layout.props[number], number);
                                    }
                                    root.addComponent<engine::NavSurfaceHolder>().setSurface(ground->get());
                                });
}

}  // namespace

std::shared_ptr<const engine::NavSurface> BakedWalkableGround(const ArenaLayout& layout) {
    for (int index = 0; index < kArenaCount; ++index) {
        if (*Layout(index) != layout) {
            continue;
        }
        std::string problem;
        std::shared_ptr<const engine::NavSurface> mesh =
            engine::DetourNavMesh::fromTile(BakedTile(index), WalkableDef(layout).searchExtents, problem);
        if (!mesh) {
            engine::log().warn("Arena '{}' has no baked navigation mesh ({}); building it", layout.name,
                               problem);
        }
        return mesh;
    }
    return nullptr;
}

std::shared_ptr<const engine::NavSurface> BuildWalkableGround(const ArenaLayout& layout) {
    if (auto baked = BakedWalkableGround(layout)) {
        return baked;
    }
    std::string problem;
    std::shared_ptr<const engine::NavSurface> mesh =
        engine::DetourNavMesh::build(WalkableDef(layout), problem);
    if (mesh) {
        return mesh;
    }
    engine::log().error("Arena '{}' has no navigation mesh ({}); its walkers cross it as open ground",
                        layout.name, problem);
    return std::make_shared<const engine::OpenGround>(0.0f, -layout.halfSizeXZ, layout.halfSizeXZ);
}

ArenaSet::ArenaSet() {
    for (int index = 0; index < kArenaCount; ++index) {
        auto& ground = grounds_[static_cast<std::size_t>(index)];
        ground = std::make_shared<Ground>(*Layout(index));
        arenas_[static_cast<std::size_t>(index)] = MakeArena(index, ground);
    }
}

ArenaSet::~ArenaSet() = default;

std::shared_ptr<const engine::NavSurface> ArenaSet::WalkableGround(int index) const {
    if (Layout(index) == nullptr) {
        return nullptr;
    }
    return grounds_[static_cast<std::size_t>(index)]->get();
}

engine::TemplateRef ArenaSet::Arena(int index) const {
    if (Layout(index) == nullptr) {
        engine::log().error("There is no arena {}; arenas are numbered 0 to {}", index, kArenaCount - 1);
        return nullptr;
    }
    return arenas_[static_cast<std::size_t>(index)];
}

}  // namespace scenes::arenas
