// The world's cats in the battle scene: where the player sees them, what lies
// over their widgets, and that they leave the battle's random draws alone.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <vector>

#include "autoplay/ScreenLook.h"
#include "engine/camera.h"
#include "engine/transform.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "game_data/ProgressKeys.h"
#include "scenes/Arenas.h"
#include "scenes/ScreenLayout.h"
#include "scenes/Tunables.h"
#include "world/RewardClicker.h"
#include "world/WorldBuyBtn.h"
#include "world/WorldFixture.h"

namespace {

using world_test::Battle;

// The arena between the ball strip (attack slots up to y 380) and the top
// bar (its lowest label from y 970), as the main camera shows it.
bool InArenaView(glm::vec3 screen) {
    return screen.z > 0.0f && screen.x >= 0.0f && screen.x <= 720.0f && screen.y > 380.0f &&
           screen.y < 970.0f;
}

// Nothing at the point but the arena itself: its drag panel or the floating widgets over it.
bool Uncovered(autoplay::ScreenLook& look, engine::Scene& scene, glm::vec2 point) {
    engine::GameObject* top = look.TopAt(point);
    if (top == nullptr || top->name() == "CamRotPanel") {
        return true;
    }
    for (engine::GameObject* view = top; view != nullptr;) {
        if (view->name() == "WorldView") return true;
        engine::Transform* parent = view->transform().parent();
        view = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    (void)scene;
    return false;
}

TEST(WorldCats, SevenCatsOfTypeZeroAndTwoOthersStandOnWalkableGroundOffTheLane) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    const auto cats = battle.cats();
    ASSERT_EQ(cats.size(), 9u);
    for (std::size_t index = 0; index < cats.size(); ++index) {
        EXPECT_EQ(cats[index]->m_CatIndex, static_cast<int>(index));
        EXPECT_EQ(cats[index]->type, index < 7 ? 0 : 1);
    }
    for (const auto& place : scenes::tunables::kWorldCats) {
        // The hero and the enemies walk along x = 0, the hero 0.35 wide.
        EXPECT_GE(std::abs(place.x), 0.6f);
        for (int arena = 0; arena < scenes::arenas::kArenaCount; ++arena) {
            const auto ground = scenes::arenas::BuildWalkableGround(*scenes::arenas::Layout(arena));
            ASSERT_NE(ground, nullptr);
            const auto nearest = ground->nearestPoint({place.x, 0.0f, place.z});
            ASSERT_TRUE(nearest.has_value()) << arena;
            EXPECT_NEAR(nearest->x, place.x, 0.01f) << arena;
            EXPECT_NEAR(nearest->z, place.z, 0.01f) << arena;
        }
    }
}

// Every second of a minute and a half of battle, a fall of the hero and the
// reload after it included: the cats stand still (none is owned yet), and
// each, with its price, is on the screen in the arena and under no panel.
TEST(WorldCats, EveryCatIsSeenInTheArenaUnderNoPanelWhileTheBattleGoesOn) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    if (engine::GameObject* tutorial = battle.game->widget("TutoWindow")) tutorial->hide();
    int looks = 0;
    for (int second = 0; second < 90; ++second) {
        battle.game->runFor(1.0);
        // The stage transition and the loading screen after a fall cover the arena on purpose.
        if (autoplay::ScreenCovered() || battle.TransitionShown() ||
            battle.game->sceneName() != scenes::kBattleScene) {
            continue;
        }
        if (engine::GameObject* tutorial = battle.game->widget("TutoWindow")) tutorial->hide();
        battle.game->frame();
        const engine::Camera* camera = engine::Camera::main(battle.scene());
        ASSERT_NE(camera, nullptr);
        autoplay::ScreenLook look(battle.scene());
        std::vector<engine::ui::Rect> plates;
        for (UnitAI* cat : battle.cats()) {
            SCOPED_TRACE(testing::Message() << "cat " << cat->m_CatIndex << " at " << second << " s");
            const glm::vec3 screen = camera->worldToScreenPoint(cat->transform().position());
            EXPECT_TRUE(InArenaView(screen)) << screen.x << ", " << screen.y;
            EXPECT_TRUE(Uncovered(look, battle.scene(), {screen.x, screen.y}));
            ASSERT_TRUE(cat->BuyUi.exists());
            const engine::ui::Rect plate =
                cat->BuyUi->Body->getComponent<engine::ui::RectTransform>()->rect();
            EXPECT_TRUE(InArenaView({plate.min, 1.0f}) && InArenaView({plate.max, 1.0f}))
                << plate.min.x << ", " << plate.min.y << " to " << plate.max.x << ", " << plate.max.y;
            EXPECT_TRUE(Uncovered(look, battle.scene(), plate.center()));
            plates.push_back(plate);
        }
        // Two plates over each other: a tap meant for one buys the other.
        for (std::size_t one = 0; one < plates.size(); ++one) {
            for (std::size_t other = one + 1; other < plates.size(); ++other) {
                const engine::ui::Rect both = plates[one].intersect(plates[other]);
                EXPECT_FALSE(both.width() > 0.0f && both.height() > 0.0f)
                    << "the plates of cats " << one << " and " << other << " overlap at " << second << " s";
            }
        }
        ++looks;
    }
    EXPECT_GE(looks, 60);
}

TEST(WorldCats, AWidgetWhoseCatIsBehindTheCameraIsHiddenNotMirrored) {
    Battle battle;
    ASSERT_TRUE(battle.enter());
    battle.calm();
    UnitAI* cat = battle.cats().at(0);
    WorldBuyBtn* price = cat->BuyUi.get();
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->Body->activeSelf());
    // Behind the camera: a projection would come out mirrored onto the screen.
    const glm::vec3 camera = engine::Camera::main(battle.scene())->transform().position();
    cat->transform().setPosition({cat->SpawnPos.x, 0.0f, camera.z - 2.0f});
    battle.game->frame();
    EXPECT_FALSE(price->Body->activeSelf());
    cat->transform().setPosition(cat->SpawnPos);
    battle.game->frame();
    EXPECT_TRUE(price->Body->activeSelf());
}

// The cats draw from the world's own sequence: owning all of them, so that
// they wander and bring bubbles, leaves the battle's sequence where it was.
TEST(WorldCats, WanderingCatsLeaveTheBattlesRandomDrawsAlone) {
    struct Outcome {
        engine::Random battle;
        engine::Random ambient;
        int stage = 0;
        std::size_t bubbles = 0;
    };
    // One game at a time: the managers of a scene register process-wide.
    auto play = [](bool ownAll) {
        Battle battle;
        for (int index = 0; ownAll && index < 9; ++index)
            battle.stores.secure.setInt(ProgressKeys::Cat(index), 1);
        EXPECT_TRUE(battle.enter());
        std::size_t bubbles = 0;
        for (int second = 0; second < 120; ++second) {
            battle.game->runFor(1.0);
            bubbles += battle.scene().findComponents<RewardClicker>(true).size();
        }
        return Outcome{battle.game->runtime.random(), battle.game->runtime.ambientRandom(),
                       battle.data().GetStageLevel(), bubbles};
    };
    const Outcome idle = play(false);
    const Outcome busy = play(true);
    EXPECT_GT(busy.bubbles, 0u);
    EXPECT_EQ(idle.bubbles, 0u);
    EXPECT_TRUE(idle.battle == busy.battle);
    EXPECT_FALSE(idle.ambient == busy.ambient);
    EXPECT_EQ(idle.stage, busy.stage);
}

}  // namespace
