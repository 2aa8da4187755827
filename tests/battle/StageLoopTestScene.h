#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "battle/BattleTestScene.h"
#include "battle/HealthObject.h"
#include "battle/ObjectSpawner.h"
#include "battle/StageUIInfo.h"
#include "engine/ui/text.h"
#include "screens/MapLoader.h"
#include "text/LanguageMgr.h"

// The stage loop as the battle scene holds it: the English text table, the
// stage panel with its three labels, the map loader's caption and the spawner
// with one enemy template.
struct StageLoopTestScene : BattleTestScene {
    static constexpr glm::vec3 kSpawnPoint{3.0f, 0.0f, 4.0f};

    StageUIInfo* panel = nullptr;
    ObjectSpawner* spawner = nullptr;
    MapLoader* map = nullptr;
    // The map loader's transition cover: shown while a fresh arena is being made.
    engine::GameObject* cover = nullptr;

    explicit StageLoopTestScene(int stage, bool withTemplates = true) : BattleTestScene(stage) {
        runtime.device().setLanguage("en");
        engine::Scene& s = scene();
        s.beginConstruction();
        s.createObject("LanguageMgr").addComponent<LanguageMgr>();
        engine::GameObject& ui = s.createObject("StageUIInfo");
        panel = &ui.addComponent<StageUIInfo>(context());
        panel->StageUIText = &s.createObject("Stage", &ui.transform()).addComponent<engine::ui::Text>();
        panel->BossProgressText =
            &s.createObject("Progress", &ui.transform()).addComponent<engine::ui::Text>();
        panel->BossTimeText = &s.createObject("Clock", &ui.transform()).addComponent<engine::ui::Text>();
        engine::GameObject& loader = s.createObject("MapLoader");
        map = &loader.addComponent<MapLoader>();
        map->LoadingText = &s.createObject("Caption", &loader.transform()).addComponent<engine::ui::Text>();
        cover = &s.createObject("Cover", &loader.transform());
        cover->hide();
        map->OpenAnim = cover;
        engine::GameObject& spawnPoint = s.createObject("ObjectSpawner");
        spawnPoint.transform().setPosition(kSpawnPoint);
        spawner = &spawnPoint.addComponent<ObjectSpawner>(context());
        spawner->loadmap = map;
        if (withTemplates) {
            spawner->EnemyTemplates = {enemyTemplate()};
        }
        // As the battle scene connects them.
        panel->BossTimeOut.add(*spawner, [this] { spawner->OnBossTimeOut(); });
        s.endConstruction();
    }

    std::string stageLabel() const { return panel->StageUIText->text(); }
    std::string progressLabel() const { return panel->BossProgressText->text(); }
    std::string clockLabel() const { return panel->BossTimeText->text(); }
    std::string caption() const { return map->LoadingText->text(); }

    // The enemy the spawner keeps, or null while the arena is empty.
    HealthObject* enemy() const {
        if (spawner->SpawnObjectList.empty()) return nullptr;
        engine::GameObject* object = spawner->SpawnObjectList.front().get();
        return object != nullptr ? object->getComponent<HealthObject>() : nullptr;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.stepSeconds(1.0 / 60);
    }
};
