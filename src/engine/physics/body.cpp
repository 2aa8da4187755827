/*
 * Finds which bodies a trigger overlaps in each fixed step and reports entering, staying and
 * leaving to the components on the trigger's object. A step gathers the current overlaps, compares
 * them with those of the step before, sends the reports and then makes the current list the
 * remembered one. Reports run game code that may disable this body, so the loops test registration
 * again before each call. Setters announce changes to the scene, whose change count tells triggers
 * when their cached overlaps are stale.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {

namespace {

bool contains(const std::vector<Handle<Body>>& bodies, const Body* body) {
    return std::any_of(bodies.begin(), bodies.end(),
                       [&](const Handle<Body>& held) { return held.get() == body; });
}

bool isSize(float value) { return std::isfinite(value) && value >= 0.0f; }

// Compares exactly, so the slightest movement or resizing makes a trigger collect again.
bool sameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.center == b.center && a.radius == b.radius && a.halfExtents == b.halfExtents;
}

}  // namespace

// A static body's shape is fixed here, before it enrols. Moving its object later has no effect on
// the shape until the body is enabled or set static again.
void Body::onEnable() {
    registered_ = true;
    if (static_) {
        staticShape_ = placedShape();
    }
    scene().enrol(*this);
    // Whatever it touched before it was away is met anew.
    touching_.clear();
}

void Body::onDisable() {
    registered_ = false;
    scene().withdraw(*this);
}

void Body::engineFixedStep() {
    if (!trigger_) {
        // Only triggers have work in this step; setTrigger wakes the body again.
        setStepIdle(kHookEngineFixedStep, true);
        return;
    }
    collectOverlaps();
    reportStays();
    reportExits();
    // A report disabled this body, so both lists are dropped and nothing counts as touched.
    if (!registered_) {
        touching_.clear();
        found_.clear();
        return;
    }
    // Bodies that went away during the reports are met anew if they come back.
    std::erase_if(found_, [](const Handle<Body>& held) { return !held || !held->registered_; });
    // Swapping keeps the storage of both vectors for reuse; the old contents are cleared by the
    // next collection.
    touching_.swap(found_);
}

void Body::collectOverlaps() {
    found_.clear();
    const WorldShape mine = worldShape();
    const std::uint64_t bodiesChanged = scene().enrolmentChanges();
    // The last result holds while this shape is unchanged, nothing was counted as changed in the
    // scene and every other body looked at was static. A resting trigger among 200 static bodies
    // thus tests them once and then reuses the list.
    if (collectedAmongStill_ && collectedAt_ == bodiesChanged && sameShape(mine, collectedFrom_)) {
        // Every body collected is still enrolled: leaving would have been counted.
        for (Body* other : collected_) {
            found_.emplace_back(other);
        }
        return;
    }
    collected_.clear();
    bool amongStill = true;
    for (Component* enrolled : scene().enrolled<Body>()) {
        auto* other = static_cast<Body*>(enrolled);
        // Bodies on the trigger's own object may move without spoiling the cache, since reports()
        // leaves them out anyway.
        amongStill = amongStill && (other->static_ || &other->gameObject() == &gameObject());
        if (reports(*other) && shapesOverlap(mine, other->worldShape())) {
            collected_.push_back(other);
            found_.emplace_back(other);
        }
    }
    collectedFrom_ = mine;
    collectedAt_ = bodiesChanged;
    collectedAmongStill_ = amongStill;
}

// Only this body's mask decides, not the other's. Layer 3 is bit 1 << 3 = 8, so a mask of 8 or 12
// reports it and a mask of 4 does not.
bool Body::reports(const Body& other) const {
    return &other.gameObject() != &gameObject() && (triggerMask_ & (1u << other.layer_)) != 0;
}

void Body::reportStays() {
    // The reports call game code, which may hide, disable or add bodies: nothing
    // here walks the scene's list, and each body is checked again before it is reported.
    for (std::size_t index = 0; index < found_.size() && registered_; ++index) {
        Body* other = found_[index].get();
        if (other != nullptr && other->registered_) {
            tellComponents(other->gameObject(), !contains(touching_, other));
        }
    }
}

// A body that was disabled or is gone gets no exit report; only one that is still registered and
// no longer overlaps does.
void Body::reportExits() {
    for (std::size_t index = 0; index < touching_.size() && registered_; ++index) {
        Body* other = touching_[index].get();
        if (other == nullptr || !other->registered_ || contains(found_, other)) {
            continue;
        }
        const auto& components = gameObject().components();
        for (std::size_t at = 0; at < components.size() && registered_; ++at) {
            auto* listener = dynamic_cast<TriggerListener*>(components[at].get());
            if (listener != nullptr && components[at]->enabled()) {
                listener->onTriggerExit(other->gameObject());
            }
        }
    }
}

void Body::tellComponents(GameObject& other, bool entered) {
    // By index: a report may add components to this object.
    const auto& components = gameObject().components();
    // A new overlap gets its enter reports first and its stay reports in the same step.
    if (entered) {
        for (std::size_t at = 0; at < components.size() && registered_; ++at) {
            auto* listener = dynamic_cast<TriggerListener*>(components[at].get());
            if (listener != nullptr && components[at]->enabled()) {
                listener->onTriggerEnter(other);
            }
        }
    }
    for (std::size_t at = 0; at < components.size() && registered_; ++at) {
        Component& component = *components[at];
        if (component.enabled()) {
            component.onTriggerStay(other);
        }
    }
}

// A body that is not enrolled is in no trigger's list, and enabling it counts as a change by
// itself.
void Body::changed() {
    if (registered_) {
        scene().enrolledChanged();
    }
}

void Body::setTrigger(bool trigger) {
    trigger_ = trigger;
    setStepIdle(kHookEngineFixedStep, !trigger_);
}

void Body::setCenter(glm::vec3 offset) {
    center_ = offset;
    changed();
}

// While disabled there is nothing to fix yet; onEnable does it. The change is announced either
// way, because cached overlaps depend on which bodies are static.
void Body::setStatic(bool isStatic) {
    static_ = isStatic;
    if (static_ && registered_) {
        staticShape_ = placedShape();
    }
    changed();
}

void Body::setTriggerMask(std::uint32_t mask) {
    triggerMask_ = mask;
    changed();
}

void Body::setSphere(float radius) {
    if (!isSize(radius)) {
        log().warn("Body on '{}' refused a sphere radius of {}", gameObject().name(), radius);
        return;
    }
    shape_ = BodyShape::Sphere;
    radius_ = radius;
    changed();
}

void Body::setBox(glm::vec3 size) {
    if (!isSize(size.x) || !isSize(size.y) || !isSize(size.z)) {
        log().warn("Body on '{}' refused a box of {} x {} x {}", gameObject().name(), size.x, size.y, size.z);
        return;
    }
    shape_ = BodyShape::Box;
    size_ = size;
    changed();
}

// The range keeps the shift in reports() within the 32 bits of the mask.
void Body::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log().warn("Body on '{}' refused layer {}; layers are 0 to 31", gameObject().name(), layer);
        return;
    }
    layer_ = layer;
    changed();
}

WorldShape Body::worldShape() const { return static_ && registered_ ? staticShape_ : placedShape(); }

// Absolute scales keep mirrored objects from getting negative sizes. A sphere stays a sphere by
// taking the largest axis: radius 0.5 at scale (1, 2, 0.5) becomes 1. A box scales by axis from
// half its size: 2 at scale 3 gives a half extent of 3.
WorldShape Body::placedShape() const {
    const Transform& placed = transform();
    const glm::vec3 scale = glm::abs(placed.lossyScale());
    WorldShape world;
    world.kind = shape_;
    world.center = placed.transformPoint(center_);
    world.radius = radius_ * std::max({scale.x, scale.y, scale.z});
    world.halfExtents = size_ * 0.5f * scale;
    return world;
}

bool Body::overlaps(const Body& other) const { return shapesOverlap(worldShape(), other.worldShape()); }

}  // namespace engine
