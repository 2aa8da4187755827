// The battle's online buttons as a player meets them: captioned in the
// device's language, opening the local services' screens, closed by the back key.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_data/PlayDataManager.h"
#include "online/GooglePlayAPI.h"
#include "online/OnlineSession.h"
#include "online/SavedGameBlob.h"
#include "online/ServiceScreen.h"
#include "platform/local_game_services.h"
#include "scenes/StartSceneFixture.h"
#include "screens/Toast.h"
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
    void press(const char* button, double seconds = 0.1) {
        game.find<engine::ui::Button>(button)->onClick.invoke();
        game.runFor(seconds);
    }
    std::string notice() { return Toast::current->Shown(); }
    // An earlier installation's save of stage level 57, signed in by hand.
    void FillSlotWithStage57() {
        cloud.signIn(platform::SignInKind::Interactive, {});
        game.runFor(0.1);
        MemoryPreferences earlier;
        earlier.setInt("StageLelvel", 57);
        const CPacket::Buffer blob = WriteSavedGameBlob(earlier);
        cloud.openSavedGame("FileName", [this, blob](auto, const auto& slot) {
            cloud.commitSavedGame(slot, {600'000, "earlier"}, blob, {});
        });
        game.runFor(0.1);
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

// Each board gets its own value, and the screen names each line by its own board.
TEST_F(OnlineBattle, AStageGoesToTheStageBoardAndABallLevelToTheBallBoard) {
    press("RankingButton");
    game.backKey();
    game.runtime.clock().setTimeScale(0.0f);
    stores.secure.setInt("StageLelvel", 500);
    PlayDataManager::current->AddStageLevel();
    PlayDataManager::current->SetItemBallInven(0, 77);
    press("RankingButton");
    auto* screen = game.widget("LeaderboardWindow")->getComponent<ServiceScreen>();
    ASSERT_NE(screen, nullptr);
    const std::string stageLine = screen->Rows[0].get()->text();
    const std::string ballLine = screen->Rows[1].get()->text();
    EXPECT_EQ(stageLine.rfind("最高ステージ  501  (", 0), 0u) << stageLine;
    EXPECT_EQ(ballLine.rfind("最高飛び道具レベル  77  (", 0), 0u) << ballLine;
}

// Signed out by --signed-out, the restore button signs in, restores, reloads
// the battle, and the reloaded battle's short message says what came back.
TEST_F(OnlineBattle, RestoreSignsInReloadsAndTheReloadedBattleSaysWhatCameBack) {
    FillSlotWithStage57();
    ASSERT_EQ(stores.secure.getInt("FirstCheck", 0), 1);
    const engine::Handle<Toast> before(*Toast::current.get());
    press("RestoreButton", 0.5);
    EXPECT_EQ(stores.secure.getInt("StageLelvel", 0), 57);
    ASSERT_EQ(before.get(), nullptr) << "the battle reloaded";
    EXPECT_EQ(notice(), "復元しました: ステージ 5 (7/10)");
    game.runFor(Toast::kShownSeconds + Toast::kFadeSeconds);
    EXPECT_EQ(notice(), "") << "it fades as every short message does";
    press("RestoreButton");
    EXPECT_EQ(notice(), "この端末ではすでに復元済みです");
}

TEST_F(OnlineBattle, RestoreOfAnEmptyCloudSaysThereIsNothingToRestore) {
    press("RestoreButton", 0.5);
    EXPECT_TRUE(cloud.isSignedIn());
    EXPECT_EQ(notice(), "復元するデータがありません");
    EXPECT_EQ(stores.secure.getInt("FirstCheck", 0), 2);
}

}  // namespace
