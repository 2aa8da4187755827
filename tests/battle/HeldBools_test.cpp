#include <gtest/gtest.h>

#include "battle/HeldBools.h"
#include "battle/HeroTestScene.h"
#include "engine/runtime.h"

namespace {

// A skin change hands the hero another model's animator: what the old one was
// last given must not keep the new one from getting the same value.
TEST(HeldBools, EveryAnimatorGetsTheValuesSetOnItEvenWhenAnotherHeldThemAlready) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    engine::GameObject& hero = scene.createObject("Hero");
    engine::Animator& first = hero_test::AddModel(scene, hero, "First", false);
    engine::Animator& second = hero_test::AddModel(scene, hero, "Second", false);
    HeldBools bools;

    bools.Set(&first, HeldBools::Name::Atk, true);
    bools.Set(&first, HeldBools::Name::Run, true);
    bools.Set(&first, HeldBools::Name::Run, false);
    EXPECT_TRUE(first.getBool("Atk"));
    EXPECT_FALSE(first.getBool("Run"));

    bools.Set(&second, HeldBools::Name::Atk, true);
    EXPECT_TRUE(second.getBool("Atk"));
    EXPECT_FALSE(second.getBool("Run"));

    bools.Set(&first, HeldBools::Name::Atk, false);
    bools.Set(nullptr, HeldBools::Name::Atk, true);
    EXPECT_FALSE(first.getBool("Atk"));
    EXPECT_TRUE(second.getBool("Atk"));
}

}  // namespace
