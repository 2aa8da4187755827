/*
 * Tests the TopUI in two ways: driven directly through OnEnemyHp, and following a PlayDataManager
 * whose gold, gems and experience change. TopBar serves the direct tests with a runtime, one text
 * and one slider. The store test builds its own StoreScene, wires three texts, runs a frame so
 * that the bar starts, and from then on only writes to the store and reads the texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/widget_factory.h"
#include "game_data/store_scene.h"
#include "screens/FloatText.h"
#include "screens/TopUI.h"

namespace {

TEST(FloatText, WholeNumbersInFullAndFractionsShortest) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values must be written out in full at any size up to the largest float, while 12.5
    // keeps just the digits it needs.
    for (Case test : {Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{50.0f, "50"}, Case{12.5f, "12.5"},
                      Case{10000000.0f, "10000000"}, Case{123456792.0f, "123456792"},
                      Case{3.4028235e38f, "340282346638528859811704183484516925440"}}) {
        EXPECT_EQ(FloatText(test.value), test.text) << test.value;
    }
}

struct TopBar {
    engine::Runtime runtime;
    TopUI* top = nullptr;
    engine::ui::Text* hp = nullptr;
    engine::ui::Slider* bar = nullptr;

    // The widgets must exist before the handles can point at them, and the handles must be set
    // before OnEnemyHp is called. The raw pointers own nothing; the tests use them only while
    // runtime is alive.
    TopBar() {
        auto& scene = runtime.scene();
        auto& canvas = engine::ui::makeCanvas(scene);
        hp = &engine::ui::makeText(scene, canvas.transform(), engine::ui::WidgetDef::stretched("Hp"), "");
        bar = &engine::ui::makeSlider(scene, canvas.transform(), {engine::ui::WidgetDef::stretched("HpBar")});
        top = &canvas.addComponent<TopUI>();
        top->HpText = engine::Handle<engine::ui::Text>(hp);
        top->HpSlider = engine::Handle<engine::ui::Slider>(bar);
    }
};

TEST(TopUI, EnemyHitPointsRoundHalvesToEvenAndNeverShowBelowZero) {
    struct Case {
        float hp;
        float max;
        const char* text;
        float barValue;
    };
    TopBar topBar;
    // The bar takes the rounded number, not the raw one: 12.5 of 50 reads "12/50" and puts the
    // slider at 12.0. The 20000000 case would show an exponent if the text used a short float
    // format.
    for (Case test :
         {Case{-3.0f, 50.0f, "0/50", 0.0f}, Case{12.5f, 50.0f, "12/50", 12.0f},
          Case{13.5f, 50.0f, "14/50", 14.0f}, Case{20000000.0f, 20000000.0f, "20000000/20000000", 2e7f}}) {
        topBar.top->OnEnemyHp(test.hp, test.max);
        EXPECT_EQ(topBar.hp->text(), test.text);
        EXPECT_FLOAT_EQ(topBar.bar->maxValue(), test.max);
        EXPECT_FLOAT_EQ(topBar.bar->value(), test.barValue);
    }
}

// Every writer of gold, gems and level used to refresh the bar by hand; the bar now
// follows the store, so a write anywhere shows at once.
TEST(TopUI, FollowsEveryWriteOfTheStoreWithoutBeingTold) {
    StoreScene world;
    PlayDataManager& store = world.addSetUpStore();
    auto& scene = world.runtime.scene();
    auto& canvas = engine::ui::makeCanvas(scene);
    auto text = [&](const char* name) {
        return &engine::ui::makeText(scene, canvas.transform(), engine::ui::WidgetDef::stretched(name), "");
    };
    auto& top = canvas.addComponent<TopUI>();
    top.GoldText = engine::Handle<engine::ui::Text>(text("Gold"));
    top.GemText = engine::Handle<engine::ui::Text>(text("Gem"));
    top.LevelText = engine::Handle<engine::ui::Text>(text("Level"));
    // The texts are wired before this frame, because the first drawing writes into them.
    world.runtime.stepSeconds(1.0 / 60);
    EXPECT_EQ(top.GoldText->text(), "0") << "drawn once when the bar starts";
    EXPECT_EQ(top.LevelText->text(), "Lv.1");

    // Ten billion does not fit in 32 bits, so a narrower type on the way to the text would show
    // here. No frame is run between the writes and the checks: the text has to change within the
    // write itself.
    store.AddGold(10'000'000'000);
    store.AddGem(37);
    EXPECT_EQ(top.GoldText->text(), "10000000000");
    EXPECT_EQ(top.GemText->text(), "37");
    store.AddExp(100);
    EXPECT_EQ(top.LevelText->text(), "Lv.2");
    store.ClearGold();
    store.ClearGem();
    EXPECT_EQ(top.GoldText->text(), std::to_string(store.GetGold()));
    EXPECT_EQ(top.GemText->text(), std::to_string(store.GetGem()));
    // The comparison with the store would also hold if ClearGem did nothing, so this makes sure
    // that the number really moved.
    EXPECT_NE(top.GemText->text(), "37");

    // A frame runs after destroy and before the next write. Nothing is compared afterwards; the
    // test passes if AddGold returns without trouble.
    top.gameObject().destroy();
    world.runtime.stepSeconds(1.0 / 60);
    store.AddGold(5);  // the bar is gone: its listener must not be called
}

TEST(TopUI, SecondBarLogsAndKeepsTheFirst) {
    engine::LogCapture capture;
    TopBar topBar;
    auto& second = topBar.runtime.scene().createObject("other").addComponent<TopUI>();
    // Adding the second bar must not take over current, and the count of exactly one shows that
    // the first bar logs no such error.
    EXPECT_EQ(TopUI::current.get(), topBar.top);
    EXPECT_NE(TopUI::current.get(), &second);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single TopUI"), 1);
}

}  // namespace
