// The local rewarded-video network: readiness on game time, one result per
// video, always in a later frame than the call, and never a wall clock.
#include "platform/local_advertising.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using platform::LocalAdvertising;
using platform::ShowResult;

constexpr int kFps = 60;

// A runtime, the advertising on it and the results it reported. The runtime is declared first
// because ads is built on it and must be destroyed before it.
struct Network {
    engine::Runtime runtime{1};
    LocalAdvertising ads{runtime, {.warmUpSeconds = 3.0, .videoSeconds = 2.0, .enabled = true}};
    std::vector<ShowResult> results;

    Network() {
        runtime.registerScene("Game", [](engine::Scene&) {});
        runtime.loadScene("Game");
    }
    void frame() { runtime.stepSeconds(1.0 / kFps); }
    void runFor(double seconds) {
        // Part of a frame counts as a whole one: 2.0 seconds are 120 frames, and anything slightly
        // longer is 121.
        for (int frames = 0; frames < seconds * kFps; ++frames) {
            frame();
        }
    }
    void show() {
        // Results are collected in a list, not a single value, so a second report for the same
        // video would fail the comparisons with a one-element list. The callback keeps a pointer
        // to this Network, which must stay in place while a video plays.
        ads.Show("video", {[this](ShowResult result) { results.push_back(result); }});
    }
    // Null when no overlay is up. The scene owns the button, so look it up again after frames or
    // scene loads instead of keeping the pointer.
    engine::ui::Button* skipButton() {
        for (auto* button : runtime.scene().findComponents<engine::ui::Button>()) {
            if (button->gameObject().name() == "SkipButton") return button;
        }
        return nullptr;
    }
};

TEST(LocalAdvertising, TheVideoIsReadyOnlyAfterItsWarmUpOfGameTime) {
    Network network;
    EXPECT_FALSE(network.ads.IsReady("video"));
    // The checks sit 0.1 seconds on either side of the 3.0 second warm-up, at 2.9 and 3.1, so
    // small rounding errors in adding up sixtieths cannot decide them.
    network.runFor(2.9);
    EXPECT_FALSE(network.ads.IsReady("video"));
    network.runFor(0.2);
    EXPECT_TRUE(network.ads.IsReady("video"));
    EXPECT_FALSE(network.ads.IsReady("banner")) << "video is the only placement";

    engine::Runtime runtime(1);
    // With no warm-up to wait for, only the enabled flag can keep this one from being ready.
    LocalAdvertising off(runtime, {.warmUpSeconds = 0.0, .videoSeconds = 2.0, .enabled = false});
    runtime.run(10.0);
    EXPECT_FALSE(off.IsReady("video")) << "--no-ads: never ready";
}

TEST(LocalAdvertising, AWatchedVideoFinishesInALaterFrameAndTheNextOneWarmsUp) {
    Network network;
    network.runFor(3.1);
    network.show();
    EXPECT_TRUE(network.results.empty()) << "never inside the call";
    EXPECT_TRUE(network.ads.Playing());
    EXPECT_FALSE(network.ads.IsReady("video"));
    // The video lasts 2.0 seconds: nothing is reported at 1.9, and Finished has arrived by 2.1.
    // The 3.0 second warm-up then has to pass again before the next video is ready.
    network.runFor(1.9);
    EXPECT_TRUE(network.results.empty());
    network.runFor(0.2);
    EXPECT_EQ(network.results, std::vector<ShowResult>{ShowResult::Finished});
    network.frame();
    EXPECT_EQ(network.skipButton(), nullptr) << "the overlay goes with the video";
    EXPECT_FALSE(network.ads.IsReady("video"));
    network.runFor(3.1);
    EXPECT_TRUE(network.ads.IsReady("video"));
}

TEST(LocalAdvertising, TheSkipButtonEndsTheVideoSkipped) {
    Network network;
    network.runFor(3.1);
    network.show();
    network.frame();
    engine::ui::Button* skip = network.skipButton();
    ASSERT_NE(skip, nullptr);
    const glm::vec2 at = skip->getComponent<engine::ui::RectTransform>()->rect().center();
    // Press and release go to the same point in separate frames, so the button sees a full click.
    // Only a few frames of the two-second video have passed by then, so the result cannot come
    // from the video running out.
    network.runtime.input().pressPointer(at);
    network.frame();
    network.runtime.input().releasePointer(at);
    network.frame();
    network.frame();
    EXPECT_EQ(network.results, std::vector<ShowResult>{ShowResult::Skipped});
}

TEST(LocalAdvertising, TheOverlaySpeaksTheGamesThreeLanguages) {
    // Any language other than the three, such as fr, falls back to English.
    const std::pair<const char*, const char*> skips[] = {
        {"ko", "건너뛰기"}, {"ja", "スキップ"}, {"en", "Skip"}, {"fr", "Skip"}, {"", "Skip"}};
    for (const auto& [language, skip] : skips) {
        SCOPED_TRACE(language);
        Network network;
        // Set before the video is shown, as the label is read straight after the call with no
        // frame between.
        network.runtime.device().setLanguage(language);
        network.runFor(3.1);
        network.show();
        std::string shown;
        for (auto* text : network.runtime.scene().findComponents<engine::ui::Text>()) {
            if (text->gameObject().name() == "SkipButtonLabel") shown = text->text();
        }
        EXPECT_EQ(shown, skip);
    }
}

TEST(LocalAdvertising, ShowingWhatIsNotReadyFailsInALaterFrame) {
    Network network;
    // No warm-up has run, so no video starts. The caller still hears of it through the same
    // callback, one frame later, and needs no separate path for a refusal.
    network.show();
    EXPECT_TRUE(network.results.empty());
    EXPECT_FALSE(network.ads.Playing());
    network.frame();
    EXPECT_EQ(network.results, std::vector<ShowResult>{ShowResult::Failed});
}

// The battle reloads whenever the hero falls; a video playing then goes on
// over the new scene and ends as it would have.
TEST(LocalAdvertising, AVideoPlaysOnOverTheNextSceneAndFinishes) {
    Network network;
    network.runFor(3.1);
    network.show();
    network.frame();
    // Loaded one frame into the video. The empty results 0.1 seconds later show that the change of
    // scene neither ended nor failed it, and the further 2.0 seconds carry it past its full
    // length.
    network.runtime.loadScene("Game");
    network.runFor(0.1);
    EXPECT_TRUE(network.results.empty());
    EXPECT_TRUE(network.ads.Playing());
    EXPECT_NE(network.skipButton(), nullptr) << "the overlay came along";
    network.runFor(2.0);
    EXPECT_EQ(network.results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_FALSE(network.ads.Playing());
}

}  // namespace
