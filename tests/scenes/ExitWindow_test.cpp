// The back key in the start scene: it closes the settings, or offers to leave the game.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "scenes/StartSceneFixture.h"

namespace {

using start_test::Game;
using start_test::Stores;

// Drives a start scene through back key presses and button taps, then checks which window is
// active and whether the device was asked to quit. SetUp opens the scene and looks up both windows
// before each test body, and a fatal failure there skips the body.
struct ExitFixture : ::testing::Test {
    // Must stay declared before game, which is constructed from it.
    Stores stores;
    Game game{stores};
    engine::GameObject* exitWindow = nullptr;
    engine::GameObject* settings = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.open()) << "the start scene is not registered";
        exitWindow = game.widget("ExitWindow");
        settings = game.widget("SettingWindow");
        ASSERT_NE(exitWindow, nullptr);
        ASSERT_NE(settings, nullptr);
        ASSERT_FALSE(exitWindow->activeSelf());
    }
    void tapButton(const char* name) {
        // A missing button ends only this helper; the calling test carries on to its own checks.
        auto* button = game.find<engine::ui::Button>(name);
        ASSERT_NE(button, nullptr) << name;
        game.tapOn(*button);
    }
};

TEST_F(ExitFixture, TheBackKeyOpensItAndNoClosesItWithoutQuitting) {
    game.backKey();
    EXPECT_TRUE(exitWindow->activeSelf());
    tapButton("ExitNoButton");
    EXPECT_FALSE(exitWindow->activeSelf());
    EXPECT_FALSE(game.runtime.device().quitRequested());
    EXPECT_EQ(game.sceneName(), scenes::kStartScene);
}

TEST_F(ExitFixture, YesAsksTheDeviceToQuit) {
    game.backKey();
    tapButton("ExitYesButton");
    EXPECT_TRUE(game.runtime.device().quitRequested());
}

TEST_F(ExitFixture, TheBackKeyClosesOpenSettingsInsteadOfOfferingToLeave) {
    tapButton("SettingButton");
    ASSERT_TRUE(settings->activeSelf());
    game.backKey();
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(exitWindow->activeSelf());
    // With settings now closed, the same key takes the other branch and offers to leave.
    game.backKey();
    EXPECT_TRUE(exitWindow->activeSelf());
}

TEST_F(ExitFixture, ItCoversTheWholeScreenSoATapOutsideItReachesNothingBeneath) {
    game.backKey();
    // The button is still found by name, so only the window on top can keep the tap from opening
    // settings.
    tapButton("SettingButton");
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_TRUE(exitWindow->activeSelf());
}

}  // namespace
