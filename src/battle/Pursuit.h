#pragma once

#include <glm/vec3.hpp>

#include <string_view>

namespace engine {
class Animator;
class GameObject;
class NavAgent;
class Scene;
class Transform;
}  // namespace engine

// The search and the approach that the hero and the enemies share, with their roles exchanged.
namespace Pursuit {

// The nearest active object tagged `tag` closer than `reach` (both tests strict,
// so the first listed wins a tie), or null; `distance` ends as the best distance
// found, or infinity.
engine::GameObject* FindNearest(const engine::Scene& scene, glm::vec3 from, std::string_view tag, float reach,
                                float& distance);

// Turns `self` about the vertical axis only, to face `point` at its own height.
void FaceAtOwnHeight(engine::Transform& self, glm::vec3 point);

// Faces the target; closer than `attackRange` stops and sets "Atk" (and clears
// "Run"), otherwise sets "Run" and walks up to it.
void Approach(engine::Transform& self, glm::vec3 aim, float attackRange, engine::NavAgent* nav,
              engine::Animator* animator);

}  // namespace Pursuit
