/*
 * Drives a scene change through its loading screen, from the call that starts it to the arrival of
 * the next scene. BuildLoaderScene makes a scene with a loader, its screen and some windows, and
 * Flow registers it as "start" beside two bare scenes to load. Tests call the loader or press
 * keys, advance the runtime in steps of a sixtieth of a second, then read the scene name and the
 * widgets. The loader is reached through SceneLoader::current, which is empty once a scene without
 * a loader has taken over.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/runtime.h"
#include "engine/ui/widget_factory.h"
#include "screens/LoadingImage.h"
#include "screens/SceneLoader.h"

namespace {

// A scene with a loader, its loading screen and two windows, as the battle has them.
void BuildLoaderScene(engine::Scene& scene) {
    auto& canvas = engine::ui::makeCanvas(scene);
    auto& screenObject =
        engine::ui::makeWidget(scene, canvas.transform(), engine::ui::WidgetDef::stretched("Loading"));
    auto& screen = screenObject.addComponent<LoadingImage>();
    using engine::ui::WidgetDef;
    screen.MainText = engine::Handle<engine::ui::Text>(
        &engine::ui::makeText(scene, screenObject.transform(), WidgetDef::stretched("Main"), ""));
    screen.TipText = engine::Handle<engine::ui::Text>(
        &engine::ui::makeText(scene, screenObject.transform(), WidgetDef::stretched("Tip"), ""));
    screen.LoadText = engine::Handle<engine::ui::Text>(
        &engine::ui::makeText(scene, screenObject.transform(), WidgetDef::stretched("Percent"), ""));
    screen.LoadingImageAmount = engine::Handle<engine::ui::Image>(
        &engine::ui::makeImage(scene, screenObject.transform(), WidgetDef::stretched("Bar")));
    // Hidden once its parts are in place, so a test that finds it active knows that the loader
    // showed it.
    screenObject.hide();

    auto& loader = scene.createObject("SceneLoader").addComponent<SceneLoader>();
    loader.loaing = engine::Handle<LoadingImage>(screen);
    for (const char* name : {"Shop", "Upgrade"}) {
        auto& window = scene.createObject(name, &canvas.transform());
        window.hide();
        loader.CloseWindow.emplace_back(window);
    }
    auto& exitWindow = scene.createObject("Exit", &canvas.transform());
    exitWindow.hide();
    loader.OpenWindow = engine::Handle<engine::GameObject>(exitWindow);
}

struct Flow {
    engine::Runtime runtime;
    Flow() {
        // The game's original words are the Korean ones.
        runtime.device().setLanguage("ko");
        runtime.registerScene("start", BuildLoaderScene);
        runtime.registerScene("1.InGame", [](engine::Scene& scene) { scene.createObject("Arena"); });
        runtime.registerScene("Other", [](engine::Scene& scene) { scene.createObject("Elsewhere"); });
        runtime.loadScene("start");
    }
    // Looks the loader up afresh on each call, so it follows a reload. It dereferences without a
    // check: call it, or screen(), only while a scene with a loader is running.
    SceneLoader& loader() { return *SceneLoader::current.get(); }
    LoadingImage& screen() { return *loader().loaing.get(); }
};

TEST(SceneLoader, ShowsTheLoadingScreenWaitsTwoSecondsThenLoads) {
    Flow flow;
    // Starts from a stopped clock to show that OnPlay itself puts the time scale back to 1.
    flow.runtime.clock().setTimeScale(0.0f);
    flow.loader().OnPlay("1.InGame");
    EXPECT_EQ(flow.runtime.clock().timeScale(), 1.0f);
    EXPECT_TRUE(flow.screen().gameObject().activeSelf());
    EXPECT_EQ(flow.screen().MainText->text(), "메롱롱");
    EXPECT_EQ(flow.screen().LoadText->text(), "0%");

    flow.runtime.run(1.0, 60);
    // Half the wait fills half the wait's share of the bar, within a frame.
    const int shown = std::stoi(flow.screen().LoadText->text());
    // About 40% at half time means that the two-second wait takes the bar to about 80%. A frame is
    // worth 0.67%, and the label drops fractions, so 38 is still in range.
    EXPECT_GE(shown, 38) << "the bar moves through the wait";
    EXPECT_LE(shown, 40);
    // 1.9 s in all, just before the wait is over; the next second carries the run past it.
    flow.runtime.run(0.9, 60);
    EXPECT_EQ(flow.runtime.scene().name(), "start");
    flow.runtime.run(1.0, 60);
    EXPECT_EQ(flow.runtime.scene().name(), "1.InGame");
    EXPECT_NE(flow.runtime.scene().findObject("Arena"), nullptr);
    EXPECT_FALSE(SceneLoader::current);
}

TEST(SceneLoader, TheLastNameSetDuringTheWaitIsLoadedAndNoSecondLoadStarts) {
    Flow flow;
    flow.loader().OnPlay("Other");
    flow.runtime.run(1.0, 60);
    // A marker text: a second OnPlay that opened the screen again would write over it. Only the
    // scene name is meant to change.
    flow.screen().SetMainText("kept");
    flow.loader().OnPlay("1.InGame");
    EXPECT_EQ(flow.screen().MainText->text(), "kept");
    // Three seconds after the first call and two after the second, so the first wait is over and
    // its load has used the newer name.
    flow.runtime.run(2.0, 60);
    EXPECT_EQ(flow.runtime.scene().name(), "1.InGame");
}

TEST(SceneLoader, ReconnectButtonWorksOnceAndChangesTheTextEvenDuringALoad) {
    Flow flow;
    flow.loader().OnPlay("Other");
    flow.loader().OnReconnectBtn();
    EXPECT_EQ(flow.screen().MainText->text(), "서버와 연결이 불안정합니다.");
    // This flag stays set after the first press. The second press then leaves the text "after"
    // alone.
    EXPECT_TRUE(flow.loader().Endreconnect);
    flow.screen().SetMainText("after");
    flow.loader().OnReconnectBtn();
    EXPECT_EQ(flow.screen().MainText->text(), "after");
    flow.runtime.run(3.0, 60);
    // The reconnect button also replaced the target: "Other" was asked for first, yet "1.InGame"
    // is what loads.
    EXPECT_EQ(flow.runtime.scene().name(), "1.InGame");
}

TEST(SceneLoader, BackKeyClosesEveryOpenWindowOrOpensTheExitWindow) {
    Flow flow;
    auto& loader = flow.loader();
    auto& shop = *loader.CloseWindow[0].get();
    auto& upgrade = *loader.CloseWindow[1].get();
    auto& exitWindow = *loader.OpenWindow.get();
    shop.show();
    upgrade.show();
    // Both windows are open, and one press has to close them together without opening the exit
    // window as well.
    flow.runtime.input().pressKey(engine::Key::Escape);
    flow.runtime.stepSeconds(1.0 / 60);
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_FALSE(upgrade.activeSelf());
    EXPECT_FALSE(exitWindow.activeSelf());

    flow.runtime.stepSeconds(1.0 / 60);  // still held: no new press
    EXPECT_FALSE(exitWindow.activeSelf());
    // Release and press follow each other with no frame between, and this must still count as a
    // new press. With nothing left open, it brings up the exit window.
    flow.runtime.input().releaseKey(engine::Key::Escape);
    flow.runtime.input().pressKey(engine::Key::Escape);
    flow.runtime.stepSeconds(1.0 / 60);
    EXPECT_TRUE(exitWindow.activeSelf());
}

TEST(LoadingImage, PercentageTruncatesAndTipsComeEquallyOften) {
    Flow flow;
    auto& screen = flow.screen();
    // 99.9 is cut to 99, not rounded, so 100% appears only when the load is complete.
    screen.SetLoadingSlider(0.999f);
    EXPECT_EQ(screen.LoadText->text(), "99%");
    screen.SetLoadingSlider(1.0f);
    EXPECT_EQ(screen.LoadText->text(), "100%");
    EXPECT_FLOAT_EQ(screen.LoadingImageAmount->fillAmount(), 1.0f);

    std::map<std::string, int> seen;
    for (int shown = 0; shown < 4000; ++shown) {
        screen.LoadingActive(shown % 2);
        ++seen[screen.TipText->text()];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [tip, count] : seen) {
        // 4000 showings over four tips give 1000 each on average. The standard deviation is about
        // 27, so a margin of 150 leaves chance failures very unlikely.
        EXPECT_NEAR(count, 1000, 150) << tip;
    }
    // The last round had shown = 3999, an odd number, so the text is the one for index 1.
    EXPECT_EQ(screen.MainText->text(), "으히히");
}

TEST(LoadingImage, MainTextPulsesWithRunningTime) {
    Flow flow;
    auto& screen = flow.screen();
    screen.LoadingActive(0);
    // The added half frame makes this exactly 38 frames, or 0.633 s. One frame moves the wave by
    // about 0.013, which the tolerance of 0.02 allows for.
    flow.runtime.run(0.625 + 1.0 / 120, 60);  // t × 0.8 = 0.5 just after
    EXPECT_NEAR(screen.MainText->colour().a, 0.5f, 0.02f);
    flow.runtime.run(0.625, 60);  // t × 0.8 = 1: the top of the wave
    EXPECT_NEAR(screen.MainText->colour().a, 1.0f, 0.02f);
}

// With no start scene to go back to, the screen comes down and the player can load again.
TEST(SceneLoader, ALoadOfAMissingSceneWithNoStartSceneLeavesThePlayerWhereTheyWere) {
    Flow flow;
    flow.loader().OnPlay("Nowhere");
    flow.runtime.run(2.1, 60);
    EXPECT_EQ(flow.runtime.scene().name(), "start");
    EXPECT_FALSE(flow.screen().gameObject().activeSelf());
    // A second load that goes through shows that the failed one left the loader ready for use.
    flow.loader().OnPlay("Other");
    flow.runtime.run(2.1, 60);
    EXPECT_NE(flow.runtime.scene().findObject("Elsewhere"), nullptr);
}

}  // namespace
