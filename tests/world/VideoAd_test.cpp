// The rewarded-video button over the local network: shown while a video is
// ready, 20 gems for a video watched to its end and nothing otherwise.
#include "world/VideoAd.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "platform/local_advertising.h"
#include "screens/TopUI.h"
#include "world/WorldFixture.h"

namespace {

using platform::LocalAdvertising;
using world_test::Battle;

// Battle with a local ad network of short, known times: 2 seconds until a video is ready and 3
// seconds of video. The network refers to the game's runtime. As a member of the derived struct,
// ads is destroyed before the base's game.
struct AdBattle : Battle {
    std::unique_ptr<LocalAdvertising> ads;

    bool begin(bool enabled = true) {
        if (!enter()) return false;
        ads = std::make_unique<LocalAdvertising>(
            game->runtime,
            LocalAdvertising::Settings{.warmUpSeconds = 2.0, .videoSeconds = 3.0, .enabled = enabled});
        game->services.ads = ads.get();
        // enter() built this scene before the network existed, so its VideoAd is handed the
        // network directly as well as through the services.
        video()->Ads = ads.get();
        // Called after the network is in place because the time it runs also covers the warm-up.
        // Called earlier, the button would still be hidden when begin() returns.
        calm();
        return true;
    }
    VideoAd* video() { return scene().findComponents<VideoAd>(true).at(0); }
    engine::GameObject* button() { return video()->OpenAdsBtn.get(); }
    void tapButton() { game->tapOn(*button()->getComponent<engine::ui::RectTransform>()); }
    // Looks only among shown buttons. With no SkipButton on screen it taps nothing and reports no
    // failure.
    void tapSkip() {
        for (auto* skip : scene().findComponents<engine::ui::Button>()) {
            if (skip->gameObject().name() == "SkipButton") game->tapOn(*skip);
        }
    }
};

TEST(VideoAd, TheButtonShowsExactlyWhileTheNetworkHasAVideoReady) {
    AdBattle battle;
    ASSERT_TRUE(battle.begin());
    EXPECT_TRUE(battle.video()->gameObject().activeInHierarchy()) << "the holder stays shown";
    EXPECT_TRUE(battle.button()->activeSelf()) << "warmed up during the fixture's calm";
    EXPECT_TRUE(battle.game->widget("GemShopTitle")->activeInHierarchy()) << "its heading beside it";
    battle.tapButton();
    EXPECT_FALSE(battle.button()->activeSelf()) << "hidden while the video plays";
    // The video ends at 3 seconds and the next needs 2 more, so it is ready at about 5. The check
    // at 3.5 falls inside that gap, and the one at 5.5 after it.
    battle.game->runFor(3.5);
    EXPECT_FALSE(battle.button()->activeSelf()) << "the next video still loads";
    battle.game->runFor(2.0);
    EXPECT_TRUE(battle.button()->activeSelf());
}

TEST(VideoAd, WithoutAdsTheButtonNeverShows) {
    AdBattle off;
    ASSERT_TRUE(off.begin(false));
    // Five times the warm-up, so a network that was merely slow would have shown the button by
    // now.
    off.game->runFor(10.0);
    EXPECT_FALSE(off.button()->activeSelf()) << "--no-ads";
    EXPECT_FALSE(off.game->widget("GemShopTitle")->activeInHierarchy()) << "no heading over nothing";
}

TEST(VideoAd, AVideoWatchedToItsEndGivesTwentyGemsASkippedOneNothing) {
    AdBattle battle;
    ASSERT_TRUE(battle.begin());
    const int gems = battle.data().GetGem();
    battle.tapButton();
    battle.game->runFor(3.5);
    EXPECT_EQ(battle.data().GetGem(), gems + 20);
    EXPECT_EQ(TopUI::current->GemText->text(), std::to_string(gems + 20));

    // Brings the time since the first tap to 6 seconds, past the moment at about 5 when the next
    // video is ready. Any earlier the button would be hidden.
    battle.game->runFor(2.5);
    battle.tapButton();
    battle.game->frame();
    battle.tapSkip();
    // Longer than the whole 3 second video, so a reward paid at its normal end despite the skip
    // would show up here.
    battle.game->runFor(4.0);
    EXPECT_EQ(battle.data().GetGem(), gems + 20);

    // The result is passed in directly to cover a video that failed, which pays nothing either.
    battle.video()->HandleShowResult(platform::ShowResult::Failed);
    EXPECT_EQ(battle.data().GetGem(), gems + 20);
}

// The battle reloads when the hero falls, maybe while a video plays: the video
// and its reward outlive the button that asked, and pay on finish.
TEST(VideoAd, AVideoOutlivesABattleReloadAndPaysOnFinish) {
    AdBattle battle;
    ASSERT_TRUE(battle.begin());
    battle.tapButton();
    EXPECT_TRUE(battle.ads->Playing());
    // Read after the tap but before the reload, so the 20 gems can only come from the video
    // already playing. The fixture owns the network, not the scene, which lets the video go on
    // through the reload.
    const int gems = battle.data().GetGem();
    battle.game->runtime.loadScene(scenes::kBattleScene);
    battle.game->frame();
    // The new scene's hero is stopped before it can earn anything.
    battle.calm();
    // Enough for the rest of the 3 second video, however much of it the reload and calm() already
    // used.
    battle.game->runFor(4.0);
    EXPECT_EQ(battle.data().GetGem(), gems + 20);
    EXPECT_EQ(TopUI::current->GemText->text(), std::to_string(gems + 20));
    EXPECT_FALSE(battle.ads->Playing());
}

}  // namespace
