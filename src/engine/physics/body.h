#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/physics/world_shape.h"

namespace engine {

// A volume on an object: a sphere or a box, its centre offset from the object,
// scaled with the object's world scale. Boxes stay along the world axes
// whatever the object's rotation. Only active, enabled bodies take part.
//
// A trigger body reports, once per physics step, every other body it overlaps
// (on other objects, on a layer in its mask) to the enabled components of its
// own object: onTriggerStay each step, and TriggerListener's enter and exit
// when the overlap begins and ends.
class Body final : public Component {
  public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    void onEnable() override;
    void onDisable() override;
    void engineFixedStep() override;

    // Sizes must be finite and not negative; other values are refused and the shape kept.
    void setSphere(float radius);
    void setBox(glm::vec3 size);
    BodyShape shape() const { return shape_; }
    float radius() const { return radius_; }
    glm::vec3 size() const { return size_; }
    void setCenter(glm::vec3 offset);
    glm::vec3 center() const { return center_; }

    // A body that is not a trigger has nothing to do in the physics step.
    void setTrigger(bool trigger);
    bool isTrigger() const { return trigger_; }
    // Scenery that never moves: its place in the world is worked out once,
    // when it is enabled, instead of on every physics step of every trigger.
    void setStatic(bool isStatic);
    bool isStatic() const { return static_; }
    // 0 to 31; what a trigger's mask selects by. Out of range is refused.
    void setLayer(int layer);
    int layer() const { return layer_; }
    // The layers a trigger reports, one bit each.
    void setTriggerMask(std::uint32_t mask);

    WorldShape worldShape() const;
    bool overlaps(const Body& other) const;

  private:
    WorldShape placedShape() const;

    bool static_ = false;
    WorldShape staticShape_{};
    void collectOverlaps();
    void reportStays();
    void reportExits();
    void tellComponents(GameObject& other, bool entered);
    bool reports(const Body& other) const;
    // Tells the scene that what other triggers read of this body changed.
    void changed();

    std::vector<Handle<Body>> touching_;
    std::vector<Handle<Body>> found_;
    // What the last collection found and what it was made from: a trigger that has
    // not moved, among bodies that stand still and have not changed or come or gone
    // since (the scene counts that), finds the same again. Measured: without it the
    // seed-1 autoplay hour takes 3.0 % more instructions (2,610 M against 2,533 M).
    std::vector<Body*> collected_;
    WorldShape collectedFrom_{};
    std::uint64_t collectedAt_ = 0;
    bool collectedAmongStill_ = false;
    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    BodyShape shape_ = BodyShape::Sphere;
    std::uint32_t triggerMask_ = kAllLayers;
    int layer_ = 0;
    bool trigger_ = false;
    bool registered_ = false;
};

}  // namespace engine
