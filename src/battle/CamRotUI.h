#pragma once

#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/ui/pointer_handlers.h"

// The battle screen's drag panel: dragging turns the camera round the hero
// (right turns it clockwise) and an upward drag lowers it.
class CamRotUI : public engine::Component,
                 public engine::ui::BeginDragHandler,
                 public engine::ui::DragHandler,
                 public engine::ui::EndDragHandler {
  public:
    static constexpr float kDegreesPerPixel = 0.3f;
    static constexpr float kHeightPerPixel = -0.3f;
    static constexpr float kMinHeight = 0.6f;
    static constexpr float kMaxHeight = 2.5f;

    glm::vec3 m_vPrePos{0.0f};

    void OnBeginDrag(const engine::ui::PointerEvent& data);
    void OnDrag(const engine::ui::PointerEvent& data);
    void OnEndDrag(const engine::ui::PointerEvent& data);

    void onBeginDrag(const engine::ui::PointerEvent& event) override { OnBeginDrag(event); }
    void onDrag(const engine::ui::PointerEvent& event) override { OnDrag(event); }
    void onEndDrag(const engine::ui::PointerEvent& event) override { OnEndDrag(event); }
};
