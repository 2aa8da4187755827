#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class GameObject;
class Scene;
class Input;
namespace ui {

// Routes the frame's pointer input to the widgets under it, once per frame
// before the physics steps. The pointer counts as over the screen while it is
// held and in the frame it lifts, as a finger does; in that frame the widgets
// it leaves hear of it after the release.
//
// Order within a frame: exits and enters as the widget under the pointer
// changes (also while a press is held); a new press (pointer down to the
// nearest handler up from the widget hit); a move (the drag starts once the
// pointer is kDragThreshold from where it went down, then a drag each moved
// frame); a release (drag end, pointer up, and a click when released over the
// object it was pressed on). A drag taken by another object than the press
// (a scroll view under its buttons) ends the press at once: pointer up, no click.
//
// The frame's pointer events are routed one by one in the order they came, so
// a press, a move and a release between two frames make a press, a drag and a
// release. The wheel goes to the nearest scroll handler under the pointer.
class PointerRouter {
  public:
    static constexpr float kDragThreshold = 10.0f;

    void route(Scene& scene, const Input& input);
    // Forgets pressed and hovered widgets, as when the scene they lived in ends.
    void reset();

    // The topmost widget under the pointer after the last routing; null over nothing.
    GameObject* hovered() const;
    bool dragging() const { return press_.dragging; }

  private:
    struct Press {
        bool active = false;
        Handle<GameObject> pressed;
        Handle<GameObject> click;
        Handle<GameObject> drag;
        glm::vec2 position{0.0f};
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void routeStep(Scene& scene, glm::vec2 position, bool pressedNow, bool held, bool releasedNow);
    void routeScroll(Scene& scene, glm::vec2 position, glm::vec2 scroll);
    void hover(GameObject* hit, PointerEvent event);
    void beginPress(GameObject* hit, PointerEvent event);
    void move(PointerEvent event);
    void endPress(GameObject* hit, PointerEvent event);
    PointerEvent eventFor(glm::vec2 position, glm::vec2 delta, GameObject* hit) const;

    Press press_;
    // The widget under the pointer and its parents, the widget first.
    std::vector<Handle<GameObject>> hovered_;
    glm::vec2 lastPosition_{0.0f};
};

}  // namespace ui
}  // namespace engine
