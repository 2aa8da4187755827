#include "autoplay/WindowMoves.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "items/ItemInven.h"
#include "scenes/ScreenLayout.h"
#include "screens/SceneLoader.h"

namespace autoplay {

namespace {

// A finger starts a swipe this far inside the viewport's edge.
constexpr float kSwipeMargin = 60.0f;
// Below this the row is as near the middle as a swipe can bring it; the
// router also needs 10 units of travel before a drag scrolls at all.
constexpr float kShortestSwipe = 24.0f;

// The back key closes the strip's storage panels too, but they lie on the
// strip under every window and cover nothing the player taps.
bool IsStoragePanel(const engine::GameObject& window) {
    const ItemInven* inven = ItemInven::current.get();
    if (inven == nullptr) {
        return false;
    }
    return std::any_of(inven->InvenSlotList.begin(), inven->InvenSlotList.end(),
                       [&window](const auto& panel) { return panel.get() == &window; });
}

}  // namespace

std::optional<Move> TapButtonAt(ScreenLook& look, glm::vec2 point) {
    if (look.MenuButtonAt(point) == nullptr) {
        return std::nullopt;
    }
    return Move{Tap(point), {}};
}

std::optional<Move> TapWidget(ScreenLook& look, const engine::GameObject& widget) {
    if (!look.CanTouch(widget)) {
        return std::nullopt;
    }
    return Move{Tap(CentreOf(widget)), {}};
}

std::optional<Move> CloseWindow(ScreenLook& look, engine::GameObject& window) {
    engine::GameObject* close = ChildNamed(window, scenes::layout::kCloseButtonName);
    if (close == nullptr || close->getComponent<engine::ui::Button>() == nullptr) {
        return std::nullopt;
    }
    return TapWidget(look, *close);
}

engine::GameObject* ChildNamed(engine::GameObject& window, std::string_view name) {
    for (engine::Transform* child : window.transform().children()) {
        if (child->gameObject().name() == name) {
            return &child->gameObject();
        }
    }
    return nullptr;
}

bool WindowOpenBesides(const engine::GameObject* except) {
    const SceneLoader* loader = SceneLoader::current.get();
    if (loader == nullptr) {
        return false;
    }
    return std::any_of(loader->CloseWindow.begin(), loader->CloseWindow.end(), [except](const auto& window) {
        return window.exists() && window.get() != except && window->activeInHierarchy() &&
               !IsStoragePanel(*window);
    });
}

bool InViewport(const engine::GameObject& row) {
    auto* scroll = row.getComponentInParent<engine::ui::ScrollView>();
    const engine::ui::RectTransform* viewport = scroll != nullptr ? scroll->viewport() : nullptr;
    return viewport == nullptr || viewport->rect().contains(CentreOf(row));
}

std::optional<Move> ScrollToward(ScreenLook& look, const engine::GameObject& row) {
    auto* scroll = row.getComponentInParent<engine::ui::ScrollView>();
    const engine::ui::RectTransform* viewport = scroll != nullptr ? scroll->viewport() : nullptr;
    if (viewport == nullptr) {
        return std::nullopt;
    }
    const engine::ui::Rect view = viewport->rect();
    const float reach = std::max(view.height() - 2.0f * kSwipeMargin, 0.0f);
    const float swipe = std::clamp(view.center().y - CentreOf(row).y, -reach, reach);
    if (std::abs(swipe) < kShortestSwipe) {
        return std::nullopt;
    }
    // Content moves with the finger: up to bring a lower row up.
    const glm::vec2 start{view.center().x,
                          swipe > 0.0f ? view.min.y + kSwipeMargin : view.max.y - kSwipeMargin};
    const engine::GameObject* under = look.TopAt(start);
    if (under == nullptr || !IsWithin(*under, scroll->gameObject())) {
        return std::nullopt;
    }
    return Move{Drag(start, start + glm::vec2(0.0f, swipe)), {}};
}

}  // namespace autoplay
