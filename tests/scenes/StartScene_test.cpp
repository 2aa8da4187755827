// The game from its first scene to the battle, behind the loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/StartSceneFixture.h"
#include "screens/LoadingImage.h"
#include "screens/SceneLoader.h"
#include "text/ScreenPhrases.h"

namespace {

using start_test::Game;
using start_test::kFps;
using start_test::Stores;

TEST(StartScene, PlayShowsTheLoadingScreenWaitsTwoSecondsThenTheBattleBegins) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.open()) << "the start scene is not registered";
    // Held as a handle because the loading screen belongs to the start scene: the tests can then
    // ask whether it still exists after a scene change, which a plain pointer could not answer.
    engine::Handle<LoadingImage> screen(game.find<LoadingImage>("LoadingScreen"));
    ASSERT_TRUE(screen.exists());
    EXPECT_FALSE(screen->gameObject().activeSelf());

    // As the headless runner starts the game.
    ASSERT_TRUE(scenes::PressPlay(game.runtime.scene()));
    const double pressed = game.now();
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(screen->MainText->text(), PhraseOf(TextLanguage::English, ScreenPhrase::LoadingMain));
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // tip itself free to be any of several.
    EXPECT_EQ(screen->TipText->text().rfind("Tip. ", 0), 0u) << screen->TipText->text();
    EXPECT_EQ(screen->LoadText->text(), "0%");

    std::vector<float> bar;
    // The scene name is checked before each read of the bar, since the screen must not be touched
    // once the battle has replaced it. The 3.0 second limit ends the loop if no load comes.
    while (game.sceneName() == scenes::kStartScene && game.now() - pressed < 3.0) {
        bar.push_back(screen->LoadingImageAmount->fillAmount());
        game.frame();
    }
    ASSERT_EQ(game.sceneName(), scenes::kBattleScene);
    const double loaded = game.now() - pressed;
    EXPECT_GE(loaded, 2.0);
    // Time moves in whole frames, so the load gets six frames, 0.1 s, beyond the wait before it
    // counts as late.
    EXPECT_LT(loaded, 2.0 + 6.0 / kFps);
    // The bar waits at 0 through the two seconds, then follows the load without going back.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    // The last sample is taken before the frame that changes the scene, so a full bar is not
    // expected here.
    const float fullest = *std::max_element(bar.begin(), bar.end());
    EXPECT_GT(fullest, 0.0f);
    EXPECT_LT(fullest, 1.0f);

    EXPECT_NE(game.runtime.scene().findFirstWithTag("Player"), nullptr);
    game.runFor(2.0);
    EXPECT_NE(game.runtime.scene().findFirstWithTag("Enemy"), nullptr);
}

TEST(StartScene, ALoadOfASceneThatDoesNotExistIsLoggedAndReturnsToTheStartScene) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.open()) << "the start scene is not registered";
    engine::Handle<LoadingImage> screen(game.find<LoadingImage>("LoadingScreen"));
    ASSERT_TRUE(screen.exists());
    ASSERT_NE(SceneLoader::current.get(), nullptr);
    engine::LogCapture capture;
    SceneLoader::current->OnPlay("2.Nowhere");
    ASSERT_TRUE(screen->gameObject().activeSelf());

    game.runFor(2.5);
    // The name is the same before and after a reload, so it would also match if nothing had
    // happened. The dead handle on the next line tells the two apart.
    EXPECT_EQ(game.sceneName(), scenes::kStartScene);
    EXPECT_FALSE(screen.exists()) << "a fresh start scene, not the one stuck behind its loading screen";
    auto* again = game.find<LoadingImage>("LoadingScreen");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameObject().activeSelf());
    const auto lines = capture.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.level == spdlog::level::err &&
               line.text.find("'2.Nowhere' does not exist") != std::string::npos;
    }));
}

TEST(StartScene, TheRestartButtonOnTheLoadingScreenReturnsToTheStartScene) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.open()) << "the start scene is not registered";
    auto* play = game.find<engine::ui::Button>("PlayButton");
    ASSERT_NE(play, nullptr);
    game.tapOn(*play);
    engine::Handle<LoadingImage> screen(game.find<LoadingImage>("LoadingScreen"));
    ASSERT_TRUE(screen.exists());
    ASSERT_TRUE(screen->gameObject().activeSelf()) << "the play button did not take the tap";

    // Half a second is well inside the two-second wait, so the load is still pending when the
    // restart button is tapped.
    game.runFor(0.5);
    auto* restart = game.find<engine::ui::Button>("RestartButton");
    ASSERT_NE(restart, nullptr);
    game.tapOn(*restart);

    // A fresh start scene: the old loader and its waiting load went with the scene it was in.
    EXPECT_EQ(game.sceneName(), scenes::kStartScene);
    EXPECT_FALSE(screen.exists());
    auto* again = game.find<LoadingImage>("LoadingScreen");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameObject().activeSelf());
    ASSERT_NE(SceneLoader::current.get(), nullptr);
    EXPECT_FALSE(SceneLoader::current->loadScene);
    // Longer than the wait of the abandoned load: had it survived the restart, the battle would
    // have replaced the start scene by now.
    game.runFor(3.0);
    EXPECT_EQ(game.sceneName(), scenes::kStartScene);
}

}  // namespace
