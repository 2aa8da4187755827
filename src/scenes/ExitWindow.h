#pragma once

#include "engine/handle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

struct ExitWindow {
    // The back key's OpenWindow.
    engine::Handle<engine::GameObject> window;
};

// The question whether to leave the game, hidden: "Yes" asks the scene's
// SceneLoader to quit, "No" closes the window.
ExitWindow BuildExitWindow(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace scenes
