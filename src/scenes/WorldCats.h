#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class CanvasManager;
class UnitAI;

namespace scenes {

struct Rules;

struct WorldCatsBuilt {
    // The overlay the price buttons and bubbles go under.
    engine::GameObject* worldView = nullptr;
    CanvasManager* canvasManager = nullptr;
    std::vector<UnitAI*> cats;
};

// The world's cats at their places, the cat list that numbers them, and the
// canvas manager with its two widget templates. Call it after the arena's drag
// panel and before the strip and the windows, so the floating widgets lie
// over the arena and under every panel and window.
WorldCatsBuilt BuildWorldCats(engine::Scene& scene, engine::Transform& canvas, const Rules& rules);

}  // namespace scenes
