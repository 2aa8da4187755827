#pragma once

// The battle scene as the player reaches it, with its world cats, over stores
// that outlive it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/HealthObject.h"
#include "battle/Playermovement.h"
#include "engine/game_object.h"
#include "game_data/PlayDataManager.h"
#include "scenes/StartScene.h"
#include "scenes/StartSceneFixture.h"
#include "world/UnitAI.h"

namespace world_test {

struct Battle {
    start_test::Stores stores;
    std::unique_ptr<start_test::Game> game;

    // Into the battle as the player gets there: play, then the loading screen.
    bool enter() {
        game = std::make_unique<start_test::Game>(stores);
        if (!game->open() || !scenes::PressPlay(game->runtime.scene())) {
            return false;
        }
        for (int frame = 0; frame < 4 * start_test::kFps && game->sceneName() != scenes::kBattleScene;
             ++frame) {
            game->frame();
        }
        if (game->sceneName() != scenes::kBattleScene) {
            return false;
        }
        // Its components start in its first frame; the stage headline that opens it covers the arena for a
        // moment.
        game->frame();
        for (int frame = 0; frame < 5 * start_test::kFps && TransitionShown(); ++frame) {
            game->frame();
        }
        return !TransitionShown();
    }

    // A fight that never ends: the hero neither throws nor falls, so no
    // transition covers the arena and no reload ends the scene under a long test.
    void calm() {
        for (engine::GameObject* hero : scene().findObjectsWithTag("Player")) {
            if (auto* health = hero->getComponent<HealthObject>()) {
                health->Hp = health->MaxHp = 1e9f;
            }
            if (auto* movement = hero->getComponent<Playermovement>()) {
                movement->m_Auto = false;
                movement->target.reset();
            }
        }
        // A kill already under way still plays its transition; the first start's tutorial lies over the
        // arena.
        game->runFor(3.0);
        for (int frame = 0; frame < 5 * start_test::kFps && TransitionShown(); ++frame) {
            game->frame();
        }
        if (engine::GameObject* tutorial = game->widget("TutoWindow")) {
            tutorial->hide();
        }
        game->frame();
    }

    bool TransitionShown() {
        engine::GameObject* overlay = game->widget("OpenAnim");
        return overlay != nullptr && overlay->activeInHierarchy();
    }

    PlayDataManager& data() { return *PlayDataManager::current.get(); }
    engine::Scene& scene() { return game->runtime.scene(); }

    // In index order.
    std::vector<UnitAI*> cats() {
        std::vector<UnitAI*> all = scene().findComponents<UnitAI>(true);
        std::sort(all.begin(), all.end(), [](UnitAI* a, UnitAI* b) { return a->m_CatIndex < b->m_CatIndex; });
        return all;
    }
};

}  // namespace world_test
