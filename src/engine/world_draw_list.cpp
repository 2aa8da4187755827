/*
 * Collects what a scene draws in the world and puts it in order. buildWorldDrawList gathers
 * shapes, billboards and particles into one list sorted by object creation; sortFarToNear then
 * reorders such a list for one camera. Both sorts are stable, so things at equal depth stay in
 * creation order. The items hold plain pointers and copied transforms, so a list must not outlive
 * its objects and does not follow later moves.
 */
#include "engine/world_draw_list.h"

#include <algorithm>
#include <typeinfo>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/look.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene.h"
#include "engine/shape.h"

namespace engine {

namespace {

// A Look that is not active and enabled does not count, so the object's shapes are drawn again.
bool drawsAsBillboard(const GameObject& object) {
    const auto* look = object.getComponent<Look>();
    return look != nullptr && look->isActiveAndEnabled() && look->form == Look::Form::Billboard;
}

WorldDrawItem placed(WorldDrawItem item, const GameObject& object) {
    item.object = &object;
    item.position = object.transform().position();
    item.rotation = object.transform().rotation();
    item.scale = object.transform().lossyScale();
    return item;
}

}  // namespace

std::vector<WorldDrawItem> buildWorldDrawList(const Scene& scene) {
    std::vector<WorldDrawItem> items;
    for (const Component* enrolled : scene.enrolled<Shape>()) {
        if (!drawsAsBillboard(enrolled->gameObject())) {
            WorldDrawItem item;
            // The cast is unchecked and relies on enrolled<Shape>() listing nothing but Shapes.
            item.shape = static_cast<const Shape*>(enrolled);
            items.push_back(placed(item, enrolled->gameObject()));
        }
    }
    for (const Component* enrolled : scene.enrolled<Look>()) {
        const auto* look = static_cast<const Look*>(enrolled);
        if (look->form == Look::Form::Billboard) {
            WorldDrawItem item;
            item.kind = WorldDrawItem::Kind::Billboard;
            item.look = look;
            items.push_back(placed(item, enrolled->gameObject()));
        }
    }
    for (const Component* enrolled : scene.enrolled<ParticleEffect>()) {
        const auto* effect = static_cast<const ParticleEffect*>(enrolled);
        if (effect->isAlive()) {
            WorldDrawItem item;
            item.kind = WorldDrawItem::Kind::Particles;
            item.particles = effect;
            items.push_back(placed(item, enrolled->gameObject()));
        }
    }
    // Enrolment order follows enabling, which a hidden and shown object changes; creation does not.
    std::stable_sort(items.begin(), items.end(), [](const WorldDrawItem& a, const WorldDrawItem& b) {
        if (a.object->creationIndex() != b.object->creationIndex()) {
            return a.object->creationIndex() < b.object->creationIndex();
        }
        // Relies on the declaration order of Kind, so reordering the enum changes the drawing
        // order. Several shapes on one object compare equal and keep their enrolment order.
        return a.kind < b.kind;
    });
    return items;
}

void sortFarToNear(std::vector<WorldDrawItem>& items, const Camera& camera) {
    for (WorldDrawItem& item : items) {
        // Depths are stored before sorting, so each item is projected once and not at every
        // comparison.
        item.depth = camera.worldToScreenPoint(item.position).z;
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldDrawItem& a, const WorldDrawItem& b) { return a.depth > b.depth; });
}

}  // namespace engine
