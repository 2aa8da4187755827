// The battle's online buttons as a player meets them: captioned in the
// device's language, opening the local services' screens, closed by the back key.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/GooglePlayAPI.h"
#include "online/OnlineSession.h"
#include "platform/local_game_services.h"
#include "scenes/StartSceneFixture.h"
#include "support/temp_folder.h"

namespace {

using start_test::Game;
using start_test::Stores;

struct OnlineBattle : ::testing::Test {
    GameTempFolder cloudFolder;
    Stores stores;
    Game game{stores, "ja"};
    platform::LocalGameServices cloud{
        cloudFolder.path(),
        [this](std::function<void()> call) { game.runtime.postToNextFrame(std::move(call)); },
        {.declineAutomaticSignIn = true, .pacing = platform::ServiceWorker::Pacing::NextFrame}};
    OnlineSession session{&cloud};

    void SetUp() override {
        game.services.online = &session;
        ASSERT_TRUE(game.enterBattle());
    }
    std::string Caption(const char* button) {
        auto* found = game.find<engine::ui::Button>(button);
        auto* text =
            found != nullptr ? found->gameObject().getComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text != nullptr ? text->text() : "";
    }
};

TEST_F(OnlineBattle, ButtonsCarryRowsNineAndTenAndTheRestoreText) {
    EXPECT_EQ(Caption("RankingButton"), "ランキング");
    EXPECT_EQ(Caption("AchievementsButton"), "業績");
    EXPECT_EQ(Caption("RestoreButton"), "復元");
}

// Signed out by --signed-out, the button signs in and the screen opens; the back key closes it.
TEST_F(OnlineBattle, RankingSignsInOpensTheBoardsAndTheBackKeyClosesThem) {
    engine::GameObject* window = game.widget("LeaderboardWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(cloud.isSignedIn());
    game.find<engine::ui::Button>("RankingButton")->onClick.invoke();
    game.runFor(0.1);
    EXPECT_TRUE(cloud.isSignedIn());
    ASSERT_TRUE(window->activeInHierarchy());
    game.backKey();
    EXPECT_FALSE(window->activeInHierarchy());
}

}  // namespace
