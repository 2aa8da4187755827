/*
 * Picks a target by tag and steers one fighter towards it through its transform, nav agent and
 * animator. Approach turns the fighter first, then chooses by distance between standing to attack
 * and walking on. Nothing is kept here between calls: the last turn lives in the Facing that the
 * caller passes, so each fighter needs its own.
 */
#include "battle/Pursuit.h"

#include <glm/geometric.hpp>
#include <limits>

#include "battle/SameBits.h"
#include "engine/animation/animator.h"
#include "engine/math.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace Pursuit {

engine::GameObject* FindNearest(const engine::Scene& scene, glm::vec3 from, std::string_view tag, float reach,
                                float& distance) {
    engine::GameObject* nearest = nullptr;
    distance = std::numeric_limits<float>::infinity();
    for (engine::GameObject* candidate : scene.findObjectsWithTag(tag)) {
        const float d = glm::distance(from, candidate->transform().position());
        if (d < reach && d < distance) {
            nearest = candidate;
            distance = d;
        }
    }
    return nearest;
}

void FaceAtOwnHeight(engine::Transform& self, glm::vec3 point) {
    const glm::vec3 here = self.position();
    const glm::vec3 flat{point.x - here.x, 0.0f, point.z - here.z};
    // A point straight above, below or at the fighter gives no horizontal direction, so the
    // rotation stays as it was.
    if (engine::normalizedOrZero(flat) == glm::vec3(0.0f)) {
        return;
    }
    self.setRotation(engine::lookRotation(flat));
}

namespace {

void FaceUnlessStillFacing(engine::Transform& self, glm::vec3 point, Facing& last) {
    const glm::vec3 here = self.position();
    if (last.known && SameBits(last.from, here) && SameBits(last.toward, point) &&
        SameBits(last.left, self.rotation())) {
        return;
    }
    FaceAtOwnHeight(self, point);
    // The rotation is read back after the turn, so if other code turns the fighter later, the bits
    // differ and the next call faces the point again.
    last = {here, point, self.rotation(), true};
}

}  // namespace

void Approach(engine::Transform& self, glm::vec3 aim, float attackRange, engine::NavAgent* nav,
              engine::Animator* animator, Facing& facing) {
    FaceUnlessStillFacing(self, aim, facing);
    // This distance counts height, unlike the turn above. At exactly attackRange the fighter still
    // walks.
    if (glm::distance(self.position(), aim) < attackRange) {
        if (nav != nullptr) {
            nav->setStopped(true);
        }
        if (animator != nullptr) {
            animator->setBool("Atk", true);
            animator->setBool("Run", false);
        }
        return;
    }
    // "Atk" is left as it is: an attack goes on while the target steps out of reach.
    if (animator != nullptr) {
        animator->setBool("Run", true);
    }
    if (nav != nullptr) {
        nav->setStopped(false);
        nav->setDestination(aim);
    }
}

}  // namespace Pursuit
