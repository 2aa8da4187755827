/*
 * Checks that choosing a model by index leaves only that model active and hands back its animator.
 * The scene parents the models to one hero and keeps their animators in the same order as the
 * component's list, so an index means the same in both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/CatEquip.h"
#include "engine/runtime.h"

namespace {

struct SkinScene {
    engine::Runtime runtime;
    engine::GameObject& hero = runtime.scene().createObject("Hero");
    CatEquip& equip = hero.addComponent<CatEquip>();
    std::vector<engine::Animator*> animators;

    explicit SkinScene(int models) {
        for (int i = 0; i < models; ++i) {
            engine::GameObject& model = runtime.scene().createObject("Skin", &hero.transform());
            animators.push_back(&model.addComponent<engine::Animator>());
            equip.obj.emplace_back(model);
        }
    }
    // Returns every active index rather than the first, so a model that was left on by mistake
    // makes the comparison fail.
    std::vector<int> shown() const {
        std::vector<int> indices;
        for (std::size_t i = 0; i < equip.obj.size(); ++i) {
            if (equip.obj[i]->activeSelf()) indices.push_back(static_cast<int>(i));
        }
        return indices;
    }
};

TEST(CatEquip, CatSettingShowsOnlyTheChosenModelAndReturnsItsAnimator) {
    SkinScene world(6);
    EXPECT_EQ(world.equip.CatSetting(4), world.animators[4]);
    EXPECT_EQ(world.shown(), std::vector<int>{4});
    // The second choice must also switch off model 4, which the first one turned on.
    EXPECT_EQ(world.equip.CatSetting(0), world.animators[0]);
    EXPECT_EQ(world.shown(), std::vector<int>{0});
}

TEST(CatEquip, IndexWithoutAModelChangesNothing) {
    // Covers below the range, one past the last of six models, and far beyond.
    for (int index : {-1, 6, 17}) {
        SCOPED_TRACE(index);
        SkinScene world(6);
        // Makes a valid choice first, so there is a shown model that the bad index could wrongly
        // hide.
        world.equip.CatSetting(2);
        EXPECT_EQ(world.equip.CatSetting(index), nullptr);
        EXPECT_EQ(world.shown(), std::vector<int>{2});
    }
}

TEST(CatEquip, AnimatorMaySitBelowTheModel) {
    engine::Runtime runtime;
    engine::GameObject& hero = runtime.scene().createObject("Hero");
    auto& equip = hero.addComponent<CatEquip>();
    engine::GameObject& model = runtime.scene().createObject("Skin", &hero.transform());
    // Hidden beforehand, so the final check proves that the choice itself turned the model on, and
    // that the animator is found below a model that starts hidden.
    model.hide();
    auto& animator = runtime.scene().createObject("Rig", &model.transform()).addComponent<engine::Animator>();
    equip.obj.emplace_back(model);
    EXPECT_EQ(equip.CatSetting(0), &animator);
    EXPECT_TRUE(model.activeSelf());
}

}  // namespace
