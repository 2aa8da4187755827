// What the battle camera shows: the hero and the enemy it fights both stand
// inside the arena's view, between the top bar and the ball strip, the enemy
// is drawn large enough to be told apart, and the hero does not hide it.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec3.hpp>

#include "battle/CamFollow.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/look.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "scenes/Arenas.h"
#include "scenes/ScreenLayout.h"
#include "scenes/StartScene.h"
#include "scenes/StartSceneFixture.h"
#include "scenes/Tunables.h"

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

struct ScreenBox {
    float left;
    float right;
    float low;
    float high;

    float Area() const { return std::max(right - left, 0.0f) * std::max(high - low, 0.0f); }
};

// The on-screen box of a fighter's billboard: from its feet to the top of its picture.
ScreenBox BoxOf(const engine::Camera& camera, const engine::GameObject& fighter) {
    const auto* look = fighter.getComponentInChildren<engine::Look>();
    EXPECT_NE(look, nullptr) << fighter.name();
    if (look == nullptr) {
        return {};
    }
    const engine::Transform& drawn = look->gameObject().transform();
    const glm::vec3 feet = drawn.position() + look->offset;
    const glm::vec3 top = feet + glm::vec3(0.0f, look->size.y * drawn.lossyScale().y, 0.0f);
    const glm::vec3 low = camera.worldToScreenPoint(feet);
    const glm::vec3 high = camera.worldToScreenPoint(top);
    EXPECT_GT(low.z, 0.0f);
    EXPECT_GT(high.z, 0.0f);
    const float halfWidth = 0.5f * (high.y - low.y) * look->size.x / look->size.y;
    return {low.x - halfWidth, low.x + halfWidth, low.y, high.y};
}

void Widen(Extent& extent, const ScreenBox& box) {
    extent.lowest = std::min(extent.lowest, box.low);
    extent.highest = std::max(extent.highest, box.high);
    extent.left = std::min(extent.left, box.left);
    extent.right = std::max(extent.right, box.right);
    extent.smallestHeight = std::min(extent.smallestHeight, box.high - box.low);
    ++extent.frames;
}

// How much of the enemy's picture the hero, nearer the camera, stands over.
float HiddenShare(const ScreenBox& enemy, const ScreenBox& hero) {
    const ScreenBox both{std::max(enemy.left, hero.left), std::min(enemy.right, hero.right),
                         std::max(enemy.low, hero.low), std::min(enemy.high, hero.high)};
    return enemy.Area() > 0.0f ? both.Area() / enemy.Area() : 0.0f;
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
    float mostHidden = 0.0f;
    // Half a minute takes in the first boss, its fall and the small enemies after it.
    for (int frame = 0; frame < 30 * start_test::kFps; ++frame) {
        game.frame();
        const engine::Scene& scene = game.runtime.scene();
        const engine::Camera* camera = engine::Camera::main(scene);
        ASSERT_NE(camera, nullptr);
        const auto players = scene.findObjectsWithTag("Player");
        ASSERT_EQ(players.size(), 1u);
        const ScreenBox heroBox = BoxOf(*camera, *players.front());
        Widen(hero, heroBox);
        for (const engine::GameObject* enemy : scene.findObjectsWithTag("Enemy")) {
            const ScreenBox enemyBox = BoxOf(*camera, *enemy);
            Widen(enemies, enemyBox);
            mostHidden = std::max(mostHidden, HiddenShare(enemyBox, heroBox));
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
        // Seen from straight behind, the hero's head stood over nearly a third of a small enemy.
        EXPECT_LE(mostHidden, 0.1f);
    }
}

// Where the camera stands while the hero walks from its start to where it
// fights, no prop of any arena is in its way: touching one lowers the view, and
// one standing in the view just ahead of it fills the arena with a tree trunk.
TEST(BattleFraming, NoArenaPropStandsInTheCamerasWayWhileTheHeroWalksUp) {
    namespace tunables = scenes::tunables;
    engine::Runtime runtime;
    auto& hero = runtime.scene().createObject("Hero");
    auto& camera = runtime.scene().createObject("Camera");
    camera.transform().setPosition({0.0f, 2.5f, 0.0f});
    auto& view = camera.addComponent<engine::Camera>();
    auto& follow = camera.addComponent<CamFollow>();
    follow.target = engine::Handle<engine::GameObject>(hero);
    follow.distance = tunables::kCameraDistance;
    follow.lookAtAngle = tunables::kCameraYaw;

    const scenes::layout::WidgetBox& seenArena = scenes::layout::kArena;
    constexpr float kNearest = 4.0f;
    for (int arena = 0; arena < scenes::arenas::kArenaCount; ++arena) {
        const scenes::arenas::ArenaLayout* layout = scenes::arenas::Layout(arena);
        ASSERT_NE(layout, nullptr);
        for (float ahead = 0.0f; ahead <= 3.0f; ahead += 0.25f) {
            hero.transform().setPosition(tunables::kHeroStart + glm::vec3(0.0f, 0.0f, ahead));
            follow.lateUpdate();
            const glm::vec3 eye = camera.transform().position();
            for (const scenes::arenas::Prop& prop : layout->props) {
                SCOPED_TRACE(testing::Message() << layout->name << " prop at " << prop.placeXZ.x << ", "
                                                << prop.placeXZ.y << ", hero " << ahead << " ahead");
                const engine::NavObstacle box = scenes::arenas::PropBox(prop);
                const glm::vec3 nearest =
                    glm::clamp(eye, box.center - box.halfExtents, box.center + box.halfExtents);
                EXPECT_GT(glm::length(eye - nearest), tunables::kCameraTriggerRadius);
                const glm::vec3 seen = view.worldToScreenPoint(box.center);
                const bool inArena =
                    seen.x > seenArena.corner.x && seen.x < seenArena.corner.x + seenArena.size.x &&
                    seen.y > seenArena.corner.y && seen.y < seenArena.corner.y + seenArena.size.y;
                EXPECT_FALSE(seen.z > 0.0f && seen.z < kNearest && inArena) << "depth " << seen.z;
            }
        }
    }
}

}  // namespace
