// What the battle camera shows: the hero and the enemy it fights both stand
// inside the arena's view, between the top bar and the ball strip, and the
// enemy is drawn large enough to be told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/look.h"
#include "engine/transform.h"
#include "scenes/ScreenLayout.h"
#include "scenes/StartScene.h"
#include "scenes/StartSceneFixture.h"

namespace {

using start_test::Game;
using start_test::Stores;

struct Extent {
    float lowest = 1e9f;
    float highest = -1e9f;
    float left = 1e9f;
    float right = -1e9f;
    float smallestHeight = 1e9f;
    int frames = 0;
};

// The on-screen box of a fighter's billboard: from its feet to the top of its picture.
void Widen(Extent& extent, const engine::Camera& camera, const engine::GameObject& fighter) {
    const auto* look = fighter.getComponentInChildren<engine::Look>();
    ASSERT_NE(look, nullptr) << fighter.name();
    const engine::Transform& drawn = look->gameObject().transform();
    const glm::vec3 feet = drawn.position() + look->offset;
    const glm::vec3 top = feet + glm::vec3(0.0f, look->size.y * drawn.lossyScale().y, 0.0f);
    const glm::vec3 low = camera.worldToScreenPoint(feet);
    const glm::vec3 high = camera.worldToScreenPoint(top);
    ASSERT_GT(low.z, 0.0f);
    ASSERT_GT(high.z, 0.0f);
    const float halfWidth = 0.5f * (high.y - low.y) * look->size.x / look->size.y;
    extent.lowest = std::min(extent.lowest, low.y);
    extent.highest = std::max(extent.highest, high.y);
    extent.left = std::min(extent.left, low.x - halfWidth);
    extent.right = std::max(extent.right, low.x + halfWidth);
    extent.smallestHeight = std::min(extent.smallestHeight, high.y - low.y);
    ++extent.frames;
}

void ExpectInsideTheArena(const Extent& extent) {
    const scenes::layout::WidgetBox& arena = scenes::layout::kArena;
    EXPECT_GT(extent.frames, 0);
    EXPECT_GE(extent.lowest, arena.corner.y);
    EXPECT_LE(extent.highest, arena.corner.y + arena.size.y);
    EXPECT_GE(extent.left, arena.corner.x);
    EXPECT_LE(extent.right, arena.corner.x + arena.size.x);
}

TEST(BattleFraming, TheHeroAndItsEnemyStandInsideTheArenaViewAndTheEnemyReads) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.open());
    ASSERT_TRUE(scenes::PressPlay(game.runtime.scene()));
    game.runFor(4.0);
    ASSERT_EQ(game.sceneName(), scenes::kBattleScene);

    Extent hero;
    Extent enemies;
    // Half a minute takes in the first boss, its fall and the small enemies after it.
    for (int frame = 0; frame < 30 * start_test::kFps; ++frame) {
        game.frame();
        const engine::Scene& scene = game.runtime.scene();
        const engine::Camera* camera = engine::Camera::main(scene);
        ASSERT_NE(camera, nullptr);
        for (const engine::GameObject* player : scene.findObjectsWithTag("Player")) {
            Widen(hero, *camera, *player);
        }
        for (const engine::GameObject* enemy : scene.findObjectsWithTag("Enemy")) {
            Widen(enemies, *camera, *enemy);
        }
    }
    {
        SCOPED_TRACE("hero");
        ExpectInsideTheArena(hero);
    }
    {
        SCOPED_TRACE("enemy");
        ExpectInsideTheArena(enemies);
        // A tenth of the arena's height: a face and a pose a player can read.
        EXPECT_GE(enemies.smallestHeight, 56.0f);
    }
}

}  // namespace
