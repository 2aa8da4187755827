/*
 * Gives tests a ready world for querying the rules component. StoreScene supplies the runtime and
 * the in-memory preferences, and the constructor then adds components in a fixed order: progress
 * store, rules, pictures, and last the text table unless a test asks for none. Tests arrange a
 * state through the preferences or the store and read results through the three references.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/picture.h"
#include "game_data/GameDataManager.h"
#include "game_data/ImageManager.h"
#include "items/UpGradeItem.h"
#include "store_scene.h"
#include "text/LanguageMgr.h"

// The rules tables with everything they read: the progress store, the English
// text table and a picture manager with one named picture per entry.
struct RulesScene : StoreScene {
    PlayDataManager& store;
    GameDataManager& rules;
    ImageManager& images;

    // The references initialise in the order they are declared, so declaring `rules` above `store`
    // would add the rules before the progress store exists.
    explicit RulesScene(bool withTexts = true)
        : store(addSetUpStore()),
          rules(runtime.scene().createObject("GameDataManager").addComponent<GameDataManager>()),
          images(addImages()) {
        if (withTexts) {
            runtime.device().setLanguage("en");
            runtime.scene().createObject("LanguageMgr").addComponent<LanguageMgr>();
        }
    }

    static engine::PictureRef picture(std::string name) {
        return engine::Picture::sized(std::move(name), 8, 8);
    }

    void setUpgradeLevel(int type, int index, int level) {
        prefs.setInt("Upgrades" + std::to_string(type) + "_" + std::to_string(index), level);
    }

    UpGradeItem& addRow() { return runtime.scene().createObject("row").addComponent<UpGradeItem>(); }

  private:
    ImageManager& addImages() {
        engine::Scene& scene = runtime.scene();
        scene.beginConstruction();
        auto& made = scene.createObject("ImageManager").addComponent<ImageManager>();
        // Indices run from 0 to 50 inclusive, and the number in the name lets a test tell which
        // entry was picked.
        for (int level = 0; level <= 50; ++level) {
            made.ItemImageArray.push_back(picture("ball" + std::to_string(level)));
        }
        for (int buff = 0; buff <= 6; ++buff) {
            made.UpdateBtnSprite.push_back(picture("buff" + std::to_string(buff)));
        }
        made.GoldImage = picture("gold");
        made.NullImage = picture("null");
        scene.endConstruction();
        return made;
    }
};
