/*
 * Checks the change of arena: the reward labels it writes, and the timed routine that covers the
 * screen, swaps map and sky, and uncovers it again. Transition wires a MapLoader to labels, an
 * overlay, a sky and the potion button, with the loader's start and end events stopping and
 * releasing the potions. A test then calls the loader and moves the runtime's clock past each
 * stage, reading the result from those objects. The last test does without the fixture, so that
 * nothing is connected and no map is registered.
 */
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/ui/widget_factory.h"
#include "items/PositonBtn.h"
#include "screens/MapLoader.h"

namespace {

struct Transition {
    engine::Runtime runtime;
    MapLoader* loader = nullptr;
    engine::ui::Text* gold = nullptr;
    engine::ui::Text* gem = nullptr;
    engine::GameObject* overlay = nullptr;
    PositonBtn* potions = nullptr;
    engine::Skybox* sky = nullptr;
    int mapsBuilt = 0;

    Transition() {
        auto& scene = runtime.scene();
        auto& canvas = engine::ui::makeCanvas(scene);
        gold = &engine::ui::makeText(scene, canvas.transform(), engine::ui::WidgetDef::stretched("Gold"), "");
        gem = &engine::ui::makeText(scene, canvas.transform(), engine::ui::WidgetDef::stretched("Gem"), "");
        overlay = &scene.createObject("OpenAnim", &canvas.transform());
        overlay->hide();
        potions = &scene.createObject("Potions").addComponent<PositonBtn>();
        sky = &scene.createObject("Camera").addComponent<engine::Skybox>();
        for (int k = 0; k < MapLoader::kMapCount; ++k) {
            // One template for each map number, from "Map/0" up. Each build raises the same
            // counter, so the tests need not know which map was picked. The builder captures this
            // fixture by address, so a Transition must stay where it was constructed.
            runtime.resources().add<engine::ObjectTemplate>(
                "Map/" + std::to_string(k),
                engine::makeTemplate("Map" + std::to_string(k),
                                     [this](engine::GameObject&) { ++mapsBuilt; }));
        }
        loader = &scene.createObject("MapLoader").addComponent<MapLoader>();
        loader->GoldText = engine::Handle<engine::ui::Text>(gold);
        loader->GemText = engine::Handle<engine::ui::Text>(gem);
        loader->OpenAnim = engine::Handle<engine::GameObject>(overlay);
        loader->m_skyBox = engine::Handle<engine::Skybox>(sky);
        loader->SkyBoxList = {std::make_shared<engine::SkyMaterial>(engine::SkyMaterial{"dawn"}),
                              std::make_shared<engine::SkyMaterial>(engine::SkyMaterial{"dusk"})};
        // As the battle scene connects them.
        loader->TransitionStarted.add(*potions, [this] { potions->SetStop(true); });
        loader->TransitionEnded.add(*potions, [this] { potions->SetStop(false); });
    }
};

TEST(MapLoader, RewardSummaryTexts) {
    struct Case {
        int gem, gold, addGold;
        bool goldShown;
        const char* goldText;
        bool gemShown;
        const char* gemText;
    };
    // One loader serves all cases in turn. The third hides labels that the first two showed and
    // the fourth shows the gems again, so each call has to set visibility both ways.
    Transition transition;
    // Gems are shown as two halves with the remainder dropped: 10 gives 5(+5) and 3 gives 1(+1).
    // Added gold appears in brackets only when it is not 0 and is not taken off the first number.
    for (Case test :
         {Case{10, 250, 0, true, "250", true, "5(+5)"}, Case{10, 250, 13, true, "250(+13)", true, "5(+5)"},
          Case{0, 0, 0, false, nullptr, false, nullptr}, Case{3, 0, 0, false, nullptr, true, "1(+1)"}}) {
        transition.loader->SetLoadingText(test.gem, test.gold, test.addGold);
        EXPECT_EQ(transition.gold->gameObject().activeSelf(), test.goldShown);
        EXPECT_EQ(transition.gem->gameObject().activeSelf(), test.gemShown);
        // The text is compared only when the label is shown; the hidden cases carry a null
        // pointer.
        if (test.goldShown) {
            EXPECT_EQ(transition.gold->text(), test.goldText);
        }
        if (test.gemShown) {
            EXPECT_EQ(transition.gem->text(), test.gemText);
        }
    }
}

TEST(MapLoader, TransitionPausesPotionsAndSwapsMapAndSkyOncePerRoutine) {
    Transition transition;
    transition.loader->OnRefresh();
    EXPECT_TRUE(transition.overlay->activeSelf());
    EXPECT_TRUE(transition.potions->IsStop);
    // Stops just short of one second, when the overlay is up but neither map nor sky has changed.
    // The next runs reach 1.99 s, after the swap, and 2.99 s, after the overlay has gone.
    transition.runtime.run(0.99, 60);
    EXPECT_EQ(transition.mapsBuilt, 0);
    EXPECT_EQ(transition.sky->material, nullptr);

    transition.runtime.run(1.0, 60);
    EXPECT_EQ(transition.mapsBuilt, 1);
    EXPECT_NE(transition.sky->material, nullptr);
    // A copy of the handle, since the loader's own Mapobj moves on to the new map in the second
    // round. This one shows that the old map was removed.
    engine::Handle<engine::GameObject> firstMap = transition.loader->Mapobj;
    EXPECT_TRUE(firstMap.exists());
    EXPECT_TRUE(transition.overlay->activeSelf());

    transition.runtime.run(1.0, 60);
    EXPECT_FALSE(transition.overlay->activeSelf());
    EXPECT_FALSE(transition.potions->IsStop);

    transition.loader->OnRefresh();
    transition.runtime.run(1.1, 60);
    EXPECT_EQ(transition.mapsBuilt, 2);
    EXPECT_FALSE(firstMap.exists());
    EXPECT_TRUE(transition.loader->Mapobj.exists());
}

TEST(MapLoader, AMissingMapLeavesTheArenaWithoutOne) {
    engine::Runtime runtime;
    auto& loader = runtime.scene().createObject("MapLoader").addComponent<MapLoader>();
    loader.OnRefresh();
    // Three seconds cover the whole routine, so it also has to run through with labels, overlay
    // and sky unset.
    runtime.run(3.0, 60);
    EXPECT_FALSE(loader.Mapobj.exists());
}

}  // namespace
