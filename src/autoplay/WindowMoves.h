#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "autoplay/Move.h"
#include "autoplay/ScreenLook.h"

namespace engine {
class GameObject;
}

// The gestures every window asks of the player: open it from its button,
// show a tab, scroll a row into view, press a widget, close it again.
namespace autoplay {

// A tap on the menu button at `point`, when it is there and nothing covers it.
std::optional<Move> TapButtonAt(ScreenLook& look, glm::vec2 point);

// A tap on the widget's centre, when nothing covers it there.
std::optional<Move> TapWidget(ScreenLook& look, const engine::GameObject& widget);

// A tap on the close button directly on the window, by the name every
// window's close button has.
std::optional<Move> CloseWindow(ScreenLook& look, engine::GameObject& window);

// The widget directly inside `window` with this name: a tab, a draw button, the equip button.
engine::GameObject* ChildNamed(engine::GameObject& window, std::string_view name);

// Whether any of the windows the back key closes is open, other than `except`
// and the strip's own storage panels. Every window of the battle screen is
// one of them, so when none is, nothing but the loading screen or the first
// run's tutorial can lie over the strip and the menu (the stage transition
// covers only the arena); asking costs nothing, where a look at the screen
// costs a walk over every widget.
bool WindowOpenBesides(const engine::GameObject* except);

// Whether the row's centre lies inside the viewport of the scroll view that
// holds it (or it is in none); a row scrolled out is never worth a look at the screen.
bool InViewport(const engine::GameObject& row);

// A swipe over the scroll view that holds `row`, bringing the row toward the
// middle of its viewport; nothing when the row is not in a scroll view or
// the swipe's start is covered.
std::optional<Move> ScrollToward(ScreenLook& look, const engine::GameObject& row);

}  // namespace autoplay
