/*
 * Runs Pursuit::Approach twice on a fighter, with one change between the calls, and checks that
 * the fighter ends up facing its aim point. The facing record and the held bools pass from the
 * first call to the second, so a turn wrongly skipped on remembered values shows up as a wrong
 * forward direction.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/Pursuit.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace {

struct TurnCase {
    const char* what;
    void (*change)(engine::Transform& self, glm::vec3& aim);
};

// A fighter left as it is while it and its target stand still must still turn
// at once when either moves or something else has turned it.
TEST(Pursuit, AFighterFacingItsTargetTurnsAgainAfterAnyChange) {
    const TurnCase cases[] = {
        {"target moved",
         [](engine::Transform&, glm::vec3& aim) {
             aim = {-4.0f, 0.0f, 1.0f};
         }},
        {"fighter moved",
         [](engine::Transform& self, glm::vec3&) {
             self.setPosition({0.0f, 0.0f, 6.0f});
         }},
        {"fighter turned by something else",
         [](engine::Transform& self, glm::vec3&) { self.setRotation(engine::yawRotation(123.0f)); }},
        {"nothing", [](engine::Transform&, glm::vec3&) {}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime runtime;
        engine::Transform& self = runtime.scene().createObject("Fighter").transform();
        glm::vec3 aim{3.0f, 1.0f, 3.0f};
        Pursuit::Facing facing;
        HeldBools bools;
        Pursuit::Approach(self, aim, 1.0f, nullptr, nullptr, facing, bools);
        c.change(self, aim);
        Pursuit::Approach(self, aim, 1.0f, nullptr, nullptr, facing, bools);

        const glm::vec3 here = self.position();
        // Height is left out because the fighter turns level: for the unchanged row, aim (3, 1, 3)
        // seen from the origin gives (0.71, 0, 0.71).
        const glm::vec3 toAim = glm::normalize(glm::vec3(aim.x - here.x, 0.0f, aim.z - here.z));
        EXPECT_NEAR(glm::dot(self.forward(), toAim), 1.0f, 1e-5f);
    }
}

}  // namespace
