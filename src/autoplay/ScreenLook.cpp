/*
 * Answers what a press would reach by hit testing the scene at one point and then walking up the
 * parents of what was hit. The hit is often a part inside a widget, so CanTouch and MenuButtonAt
 * both look upwards from it rather than compare it directly.
 */
#include "autoplay/ScreenLook.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "screens/LoadingImage.h"
#include "screens/SceneLoader.h"

namespace autoplay {

// The router asks the same question of every press, so the answer is where a finger would land.
engine::GameObject* ScreenLook::TopAt(glm::vec2 point) const { return engine::ui::hitTest(scene_, point); }

// A hidden widget is turned down before the hit test is paid for.
bool ScreenLook::CanTouch(const engine::GameObject& widget) const {
    if (!widget.activeInHierarchy()) {
        return false;
    }
    const engine::GameObject* hit = TopAt(CentreOf(widget));
    return hit != nullptr && IsWithin(*hit, widget);
}

engine::ui::Button* ScreenLook::MenuButtonAt(glm::vec2 point) const {
    engine::GameObject* hit = TopAt(point);
    // The press may land on a label inside the button, so the button is sought among the parents
    // too.
    auto* button = hit != nullptr ? hit->getComponentInParent<engine::ui::Button>() : nullptr;
    if (button == nullptr || !button->interactable()) {
        return nullptr;
    }
    // A window's buttons and rows sit on the window's backdrop; a menu button on nothing drawn.
    for (const engine::Transform* at = button->transform().parent(); at != nullptr; at = at->parent()) {
        if (at->gameObject().getComponent<engine::ui::Graphic>() != nullptr) {
            return nullptr;
        }
    }
    return button;
}

bool ScreenCovered() {
    const SceneLoader* loader = SceneLoader::current.get();
    const LoadingImage* loading = loader != nullptr ? loader->loaing.get() : nullptr;
    return loading != nullptr && loading->gameObject().activeInHierarchy();
}

// A widget without a RectTransform yields the canvas point (0, 0).
glm::vec2 CentreOf(const engine::GameObject& widget) {
    auto* rect = widget.getComponent<engine::ui::RectTransform>();
    return rect != nullptr ? rect->rect().center() : glm::vec2(0.0f);
}

// The walk starts at the object itself, so a widget lies within itself.
bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (&at->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace autoplay
