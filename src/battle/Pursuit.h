#pragma once

#include <glm/gtc/quaternion.hpp>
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

// A fighter's last turn: where it stood, the point it turned to face and the
// rotation it was left with. A fighter standing before a target that stands
// still too (as both do through a fight) would be turned to the same bits
// every frame, so it is left as it is.
struct Facing {
    glm::vec3 from{0.0f};
    glm::vec3 toward{0.0f};
    glm::quat left{1.0f, 0.0f, 0.0f, 0.0f};
    bool known = false;
};

// Faces the target; closer than `attackRange` stops and sets "Atk" (and clears
// "Run"), otherwise sets "Run" and walks up to it.
void Approach(engine::Transform& self, glm::vec3 aim, float attackRange, engine::NavAgent* nav,
              engine::Animator* animator, Facing& facing);

}  // namespace Pursuit
