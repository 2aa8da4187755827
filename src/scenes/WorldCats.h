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
// canvas manager with its two widget templates; the floating widgets go under
// `layer`.
WorldCatsBuilt BuildWorldCats(engine::Scene& scene, engine::Transform& layer, const Rules& rules);

}  // namespace scenes
