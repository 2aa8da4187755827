#pragma once

namespace engine {
class Scene;
class Input;
namespace ui {

// Routes the frame's pointer input to the widgets under it.
class PointerRouter {
public:
    void route(Scene& scene, const Input& input);
    // Forgets pressed and hovered widgets, as when the scene they lived in ends.
    void reset();
};

}  // namespace ui
}  // namespace engine
