#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

namespace autoplay {

// The screen as the player sees it at one moment. Each question is one hit
// test at one point, which passes over the parts of the screen that leave the
// point out; most looks end before anything needs the screen at all.
class ScreenLook {
  public:
    explicit ScreenLook(const engine::Scene& scene) : scene_(scene) {}

    // The widget a press at `point` would land on; null over nothing.
    engine::GameObject* TopAt(glm::vec2 point) const;
    // Whether a press at the widget's centre lands on it or on something inside
    // it, rather than on a window or the loading screen over it.
    bool CanTouch(const engine::GameObject& widget) const;
    // The interactable button of the screen itself (one on no panel or
    // window, as the bottom menu's are) that a press at `point` would work;
    // null when nothing, or a window's button or row, is there instead.
    engine::ui::Button* MenuButtonAt(glm::vec2 point) const;

  private:
    const engine::Scene& scene_;
};

// Whether the loading screen covers the whole screen. Asked before anything
// else at each look: it costs nothing, where finding out by pressing costs a
// look at every widget. The stage transition covers only the arena, where the
// player never presses.
bool ScreenCovered();

// The centre of a widget's rect in canvas units; a widget's place is its
// RectTransform, not its Transform.
glm::vec2 CentreOf(const engine::GameObject& widget);

// Whether `object` is `ancestor` or lies somewhere under it.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor);

}  // namespace autoplay
