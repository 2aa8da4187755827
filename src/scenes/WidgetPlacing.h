#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"

// Small helpers every screen builder places its widgets with.
namespace scenes {

// A box of `size` with its lower-left corner `corner` inside the parent's rect.
inline engine::ui::WidgetDef Box(std::string name, glm::vec2 corner, glm::vec2 size) {
    engine::ui::WidgetDef def;
    def.name = std::move(name);
    def.anchorMin = def.anchorMax = {0.0f, 0.0f};
    def.pivot = {0.0f, 0.0f};
    def.size = size;
    def.position = corner;
    return def;
}

// A line of text in its box, empty until someone writes it.
inline engine::ui::Text& Label(
    engine::Scene& scene, engine::Transform& parent, engine::ui::WidgetDef def, int fontSize,
    engine::ui::TextAlignment alignment = engine::ui::TextAlignment::MiddleCenter) {
    auto& text = engine::ui::makeText(scene, parent, std::move(def), "", fontSize);
    text.setAlignment(alignment);
    return text;
}

// A grid of equal cells, `columns` to a row, `gap` apart, with `margin` around them all.
inline engine::ui::LayoutSettings GridOf(glm::vec2 cellSize, int columns, float gap, float margin = 0.0f) {
    engine::ui::LayoutSettings grid;
    grid.kind = engine::ui::LayoutKind::Grid;
    grid.padding = {margin, margin, margin, margin};
    grid.spacing = {gap, gap};
    grid.cellSize = cellSize;
    grid.columns = columns;
    return grid;
}

// Where a screen builder puts what it makes: its panels and menu buttons under `controls`, its
// windows under `windows`, which the battle draws over every control. A test scene may pass one
// parent for both; the windows are then built after the controls and still lie over them.
struct ScreenParents {
    engine::Transform& controls;
    engine::Transform& windows;
};

template <class T>
engine::Handle<T> HandleTo(T& target) {
    return engine::Handle<T>(&target);
}

}  // namespace scenes
