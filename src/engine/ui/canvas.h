#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/scene.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// The root of a widget tree, covering the whole screen at the reference
// resolution of a portrait phone. Canvases with a higher sort order are drawn
// over (and hit before) those with a lower one; equal orders go by creation.
// A canvas inside another canvas's tree starts a tree of its own, with its own order.
class Canvas final : public Component {
  public:
    static constexpr glm::vec2 kReferenceSize{720.0f, 1280.0f};
    static Rect screenRect() { return {{0.0f, 0.0f}, kReferenceSize}; }

    void onEnable() override { scene().enrol(*this); }
    void onDisable() override { scene().withdraw(*this); }

    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

  private:
    int sortOrder_ = 0;
};

}  // namespace engine::ui
