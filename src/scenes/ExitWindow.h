#pragma once

#include "engine/handle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace scenes {

// Over every other window, under the loading screen.
inline constexpr int kExitWindowSortOrder = 20;

struct ExitWindow {
    // The back key's OpenWindow.
    engine::Handle<engine::GameObject> window;
    engine::Handle<engine::ui::Button> yesButton;
    engine::Handle<engine::ui::Button> noButton;
};

// The question whether to leave the game, hidden: "Yes" asks the scene's
// SceneLoader to quit, "No" closes the window.
ExitWindow BuildExitWindow(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace scenes
