/*
 * Checks achievement progress, restoring a saved game, the timed save and the played time of the
 * online component. Two set-ups are used: ScriptedWorld answers with whatever status and bytes a
 * test chooses, while OnlineWorld works on a temporary folder and supports sign-in, commits and
 * scene reloads. Answers arrive in later frames, so tests make a request, run some frames and only
 * then look at the preferences, the slot or the message. The "FirstCheck" marker runs through the
 * restore tests: 1 means that a restore is on offer, and 2 that it has been dealt with.
 */
#include "online/GooglePlayAPI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "online/SavedGameBlob.h"
#include "online/ServiceScreen.h"
#include "online_scene.h"
#include "support/message_toast.h"

namespace {

// Keeps what the component reports, and answers the saved-game requests as told.
class ScriptedGameServices : public platform::GameServices {
  public:
    explicit ScriptedGameServices(engine::Runtime& runtime) : runtime_(runtime) {}

    void initialise(const platform::GameServicesConfig&) override {}
    // Signed in from the start, so requests go straight to the saved game. signIn() gives no
    // answer at all, so a test that needs a sign-in has to use OnlineWorld.
    bool isSignedIn() const override { return true; }
    void signIn(platform::SignInKind, SignedIn) override {}
    void reportProgress(std::string_view achievement, double percent) override {
        progress.push_back({std::string(achievement), percent});
    }
    void reportScore(std::string_view, std::int64_t, Posted) override {}
    void loadAchievements(AchievementsLoaded) override {}
    void loadLeaderboards(LeaderboardsLoaded) override {}
    void openSavedGame(std::string_view name, Opened done) override {
        later([done, name = std::string(name)] { done(platform::ServiceStatus::Success, {name, 1, 0, ""}); });
    }
    void readSavedGame(const platform::SavedGameMetadata&, Read done) override {
        // The status and bytes are looked up when the answer is delivered, not when the read is
        // requested, so a test can still change them until that frame.
        later([this, done] { done(readStatus, slotBytes); });
    }
    void commitSavedGame(const platform::SavedGameMetadata&, const platform::SavedGameUpdate&,
                         std::span<const std::uint8_t>, Committed) override {}

    struct Report {
        std::string id;
        double percent;
    };
    std::vector<Report> progress;
    platform::ServiceStatus readStatus = platform::ServiceStatus::Success;
    std::vector<std::uint8_t> slotBytes;

  private:
    void later(std::function<void()> call) { runtime_.postToNextFrame(std::move(call)); }
    engine::Runtime& runtime_;
};

struct ScriptedWorld {
    ScriptedWorld() {
        // The component gets its session and preferences right after it is created, before the
        // test runs any frame.
        session.client = &client;
        auto& made = runtime.scene().createObject("GooglePlayAPI").addComponent<GooglePlayAPI>();
        made.Session = &session;
        made.Prefs = &prefs;
        api = &made;
    }
    engine::Runtime runtime;
    MemoryPreferences prefs;
    ScriptedGameServices client{runtime};
    OnlineSession session;
    GooglePlayAPI* api = nullptr;
};

std::vector<double> Percents(const ScriptedGameServices& client) {
    std::vector<double> percents;
    for (const auto& report : client.progress) percents.push_back(report.percent);
    return percents;
}

TEST(GooglePlayAPI, StageAchievementsCountStagesAndRoundHalvesToEven) {
    struct Case {
        int stageLevel;
        std::vector<double> reported;
    };
    // The stage count is the level divided by 10, rounded down, and the ten goals are 10 to 100
    // stages. Level 10 is one stage: 1 of 40 is 2.5%, which rounds to the even 2. Level 150 is 15
    // stages: 15 of 40 is 37.5%, which rounds to the even 38. Values above 100 are reported as
    // they are, without a cap.
    const Case cases[] = {
        {9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {10, {10, 5, 3, 2, 2, 2, 1, 1, 1, 1}},
        {25, {20, 10, 7, 5, 4, 3, 3, 2, 2, 2}},
        {150, {150, 75, 50, 38, 30, 25, 21, 19, 17, 15}},
        {1000, {1000, 500, 333, 250, 200, 167, 143, 125, 111, 100}},
    };
    for (const Case& c : cases) {
        ScriptedWorld world;
        world.api->UnlockRankAchievement(c.stageLevel);
        EXPECT_EQ(Percents(world.client), c.reported) << c.stageLevel;
        EXPECT_EQ(world.client.progress.front().id, "achievement_stage_10");
        EXPECT_EQ(world.client.progress.back().id, "achievement_stage_100");
    }
}

TEST(GooglePlayAPI, PotionAchievementsCountEveryPotionAndRoundHalvesToEven) {
    struct Case {
        int potions;
        std::vector<double> reported;
    };
    // The goals are 50, 100, 500 and 1000 potions. 25 of 1000 is 2.5% and rounds to the even 2;
    // 995 of 1000 is 99.5% and rounds to 100, while 994 gives 99.4% and stays at 99, so the last
    // goal is not reported as reached.
    const Case cases[] = {
        {25, {50, 25, 5, 2}},
        {498, {996, 498, 100, 50}},
        {995, {1990, 995, 199, 100}},
        {994, {1988, 994, 199, 99}},
    };
    for (const Case& c : cases) {
        ScriptedWorld world;
        world.api->UnlockPotionAchievement(c.potions);
        EXPECT_EQ(Percents(world.client), c.reported) << c.potions;
        EXPECT_EQ(world.client.progress.back().id, "achievement_potion_1000");
    }
}

// Goes through WriteSavedGameBlob, so the restore tests do not need to know the byte layout. The
// gold value does not fit into 32 bits, so a restore that cut it short would be noticed.
std::vector<std::uint8_t> BlobWithStage(int stageLevel, int gems) {
    MemoryPreferences source;
    source.setInt("StageLelvel", stageLevel);
    source.setInt("Gem", gems);
    source.setInt("Item2_5", 9);
    source.setLong("Gold", 5'000'000'000);
    const CPacket::Buffer blob = WriteSavedGameBlob(source);
    return {blob.begin(), blob.end()};
}

// Puts bytes into the cloud's slot as an earlier installation's save would.
void FillSlot(OnlineWorld& world, const std::vector<std::uint8_t>& bytes, std::int64_t playedMs = 1000) {
    // The commit needs the slot that the open hands over, so it is made inside that answer.
    // frames() then lets the requests finish before the caller goes on.
    world.client.openSavedGame("FileName", [&world, bytes, playedMs](auto, const auto& slot) {
        world.client.commitSavedGame(slot, {playedMs, "earlier"}, bytes, {});
    });
    world.frames();
}

// The restore button, and the frames its answers take.
void RequestRestore(OnlineWorld& world) {
    world.api().LoadFromData();
    world.frames();
}

TEST(GooglePlayAPI, RestoreIsOfferedOnlyWhileTheMarkerIsOneAndOnlySignedIn) {
    GameTempFolder folder;
    OnlineWorld world(folder.path(), /*declineAutomatic=*/true);
    world.signIn();
    FillSlot(world, BlobWithStage(57, 40));
    world.runtime.loadScene("Online");
    world.frames();
    ASSERT_TRUE(world.client.isSignedIn());

    // With the marker at 0 or 2 the request must change nothing: no stage level arrives and the
    // marker keeps its value.
    for (int marker : {0, 2}) {
        world.prefs.setInt("FirstCheck", marker);
        world.api().LoadFromData();
        world.frames();
        EXPECT_EQ(world.prefs.getInt("StageLelvel", 0), 0) << "marker " << marker;
        EXPECT_EQ(world.prefs.getInt("FirstCheck", -1), marker);
    }

    world.prefs.setInt("FirstCheck", 1);
    RequestRestore(world);
    EXPECT_EQ(world.prefs.getInt("StageLelvel", 0), 57);
    EXPECT_EQ(world.prefs.getInt("Gem", 0), 40);
    EXPECT_EQ(world.prefs.getLong("Gold", 0), 5'000'000'000);
    EXPECT_EQ(world.prefs.getInt("Item2_5", 0), 9);
    EXPECT_EQ(world.prefs.getInt("FirstCheck", 0), 2);

    // Level 57 is shown as stage 5 (57 / 10) and step 7 of 10 (57 % 10).
    EXPECT_EQ(world.notice(), "Restored: stage 5 (7/10)");

    // The level is moved away from 57 first, because a second restore would otherwise write the
    // same number and go unseen.
    world.prefs.setInt("StageLelvel", 60);
    RequestRestore(world);
    EXPECT_EQ(world.prefs.getInt("StageLelvel", 0), 60) << "a second request does nothing";
    EXPECT_EQ(world.notice(), "Already restored on this device");
}

// As the ranking and achievements buttons do, the restore button signs in first.
TEST(GooglePlayAPI, SignedOutTheRestoreButtonSignsInAndRestores) {
    GameTempFolder folder;
    {
        // The inner block ends the earlier world before the next one uses the same folder, so the
        // slot must come from what was left there and not from memory.
        OnlineWorld earlier(folder.path());
        earlier.frames();
        FillSlot(earlier, BlobWithStage(57, 40));
    }
    OnlineWorld world(folder.path(), /*declineAutomatic=*/true);
    world.frames();
    ASSERT_FALSE(world.client.isSignedIn());
    world.prefs.setInt("FirstCheck", 1);
    world.api().LoadFromData();
    // The sign-in has to be answered before the slot can be opened and read, so this request waits
    // for one more answer than one made while signed in.
    world.frames(4);
    EXPECT_TRUE(world.client.isSignedIn());
    EXPECT_EQ(world.prefs.getInt("StageLelvel", 0), 57);
    EXPECT_EQ(world.prefs.getInt("FirstCheck", 0), 2);
}

// The marker waits for the bytes: a failed read keeps the restore on offer.
TEST(GooglePlayAPI, TheMarkerMovesOnlyOnceTheBytesWereRead) {
    struct Case {
        platform::ServiceStatus read;
        std::vector<std::uint8_t> bytes;
        int marker;
        int stage;
        const char* told;
    };
    // Only the failed read keeps the marker at 1, so the player can try again. An empty slot, a
    // blob of zeros and one of 100 bytes were all read successfully but hold nothing to restore,
    // so the marker moves to 2 and the stage level stays 0. The last row shows a level below 10: 3
    // becomes stage 0, step 3.
    const Case cases[] = {
        {platform::ServiceStatus::Failed, BlobWithStage(57, 1), 1, 0, "Could not reach the account"},
        {platform::ServiceStatus::Success, {}, 2, 0, "Nothing to restore"},
        {platform::ServiceStatus::Success, std::vector<std::uint8_t>(CPacket::kSize, 0), 2, 0,
         "Nothing to restore"},
        {platform::ServiceStatus::Success, std::vector<std::uint8_t>(100, 1), 2, 0, "Nothing to restore"},
        {platform::ServiceStatus::Success, BlobWithStage(57, 1), 2, 57, "Restored: stage 5 (7/10)"},
        {platform::ServiceStatus::Success, BlobWithStage(3, 1), 2, 3, "Restored: stage 0 (3/10)"},
    };
    for (const Case& c : cases) {
        ScriptedWorld world;
        Toast& toast = AddMessageToast(world.runtime.scene());
        world.client.readStatus = c.read;
        world.client.slotBytes = c.bytes;
        world.prefs.setInt("FirstCheck", 1);
        world.api->LoadFromData();
        // The open is answered in one frame and the read in the next, so at least two frames are
        // needed before the result can show.
        for (int frame = 0; frame < 3; ++frame) world.runtime.stepSeconds(0.02);
        EXPECT_EQ(world.prefs.getInt("FirstCheck", 0), c.marker) << c.bytes.size();
        EXPECT_EQ(world.prefs.getInt("StageLelvel", 0), c.stage) << c.bytes.size();
        EXPECT_EQ(toast.Shown(), c.told) << c.bytes.size();
    }
}

TEST(GooglePlayAPI, ARestoreKeepsTheLongerPlayedTime) {
    // The slot holds 60'000 ms. A local time of 500 is raised to that, while 900'000 is longer and
    // must survive the restore.
    for (std::int64_t local : {std::int64_t{500}, std::int64_t{900'000}}) {
        GameTempFolder folder;
        OnlineWorld world(folder.path());
        world.frames();
        FillSlot(world, BlobWithStage(3, 1), 60'000);
        // Both values are set after the frames above, so the played time the component counted in
        // them cannot alter the starting point.
        world.prefs.setLong("TotalPlayTime", local);
        world.prefs.setInt("FirstCheck", 1);
        world.api().LoadFromData();
        world.frames();
        EXPECT_EQ(world.prefs.getLong("TotalPlayTime", 0), std::max<std::int64_t>(local, 60'000));
    }
}

TEST(GooglePlayAPI, ACompletionForAComponentAReloadDestroyedIsDropped) {
    GameTempFolder folder;
    OnlineWorld world(folder.path());
    world.frames();
    FillSlot(world, BlobWithStage(57, 40));
    world.prefs.setInt("FirstCheck", 1);
    world.api().LoadFromData();
    // The scene is reloaded before any frame has run, so the answers come when the component that
    // asked is already gone. They must touch neither the progress nor the marker, which leaves the
    // restore on offer for the new component.
    world.runtime.loadScene("Online");
    world.frames();
    EXPECT_EQ(world.prefs.getInt("StageLelvel", 0), 0);
    EXPECT_EQ(world.prefs.getInt("FirstCheck", 0), 1);

    RequestRestore(world);
    EXPECT_EQ(world.prefs.getInt("StageLelvel", 0), 57) << "the new scene's component restores";
}

// The battle reloads whenever the hero falls, well within 120 s; the count goes on across reloads.
TEST(GooglePlayAPI, TheSaveTimerCountsAcrossSceneReloads) {
    GameTempFolder folder;
    OnlineWorld world(folder.path());
    world.prefs.setInt("StageLelvel", 12);
    // Reads the slot's version, which is 0 before the first save and 1 after it. A result of -1
    // would mean that the open was not answered. Each call runs a frame of its own.
    auto version = [&world] {
        std::int64_t seen = -1;
        world.client.openSavedGame("FileName", [&seen](auto, const auto& slot) { seen = slot.version; });
        world.frames(1);
        return seen;
    };
    // Two stretches of 59.9 s make 119.8 s, just short of the 120 s limit. A timer that started
    // again with each scene would be near 0 here, and the 0.5 s that follow would not bring a
    // save.
    for (int reload = 0; reload < 2; ++reload) {
        world.runtime.run(59.9, 10);
        world.runtime.loadScene("Online");
    }
    EXPECT_EQ(version(), 0) << "119.8 s: no save yet";
    EXPECT_NEAR(world.api().timerSave(), 119.8, 0.2);
    world.runtime.run(0.5, 10);
    world.frames();
    EXPECT_EQ(version(), 1);
    EXPECT_LT(world.api().timerSave(), 1.0f) << "the count starts again";

    platform::SavedGameMetadata slot;
    world.client.openSavedGame("FileName", [&slot](auto, const auto& opened) { slot = opened; });
    world.frames(1);
    EXPECT_EQ(slot.description, "Saved game at 2026-12-24 10:00:00");
    EXPECT_GE(slot.playedTimeMs, 119'000) << "the played time is the game time played";
    std::vector<std::uint8_t> bytes;
    world.client.readSavedGame(slot, [&bytes](auto, auto data) { bytes = data; });
    world.frames(1);
    ASSERT_EQ(bytes.size(), CPacket::kSize);
    // The first 12 is a position in the blob; the second is the stage level put into the store at
    // the start of the test.
    EXPECT_EQ(bytes[12], 12) << "the stage level of the store";
}

// A frame that takes the count past 120 s saves once and drops the excess;
// the save's played time counts the seconds not yet written to the store.
TEST(GooglePlayAPI, AnOvershootingFrameSavesOnceDropsTheExcessAndCountsTheUnwrittenPlayTime) {
    GameTempFolder folder;
    OnlineWorld world(folder.path());
    // Steps of zero seconds let waiting answers arrive without moving the game time, so the sums
    // below come out exact.
    auto stillFrames = [&world] {
        for (int frame = 0; frame < 3; ++frame) world.runtime.stepSeconds(0.0);
    };
    auto slot = [&world, &stillFrames] {
        platform::SavedGameMetadata opened;
        world.client.openSavedGame("FileName", [&opened](auto, const auto& got) { opened = got; });
        stillFrames();
        return opened;
    };
    // Finishes the sign-in before the timer is set.
    stillFrames();
    ASSERT_TRUE(world.client.isSignedIn());
    world.prefs.setLong("TotalPlayTime", 1000);
    world.session.timerSave = engine::secondsToTicks(119.9);

    // The timer goes from 119.9 to 120.4 s, which triggers one save and then sets it to exactly 0;
    // the 0.4 s over the limit are not carried on. The played time in the slot is 1000 ms from the
    // store plus the 500 ms of this step.
    world.runtime.stepSeconds(0.5);
    stillFrames();
    EXPECT_EQ(world.api().timerSave(), 0.0f);
    const auto saved = slot();
    EXPECT_EQ(saved.version, 1);
    EXPECT_EQ(saved.playedTimeMs, 1500) << "1 s in the store and 0.5 s not yet written";

    world.runtime.stepSeconds(119.7);
    stillFrames();
    EXPECT_EQ(slot().version, 1) << "119.7 s since the save; a carried 0.4 s would have saved";
}

TEST(GooglePlayAPI, PlayedTimeIsWrittenEveryFewSecondsNotEveryFrame) {
    GameTempFolder folder;
    OnlineWorld world(folder.path());
    world.runtime.run(4.0, 60);
    EXPECT_FALSE(world.prefs.hasKey("TotalPlayTime"));
    // By now 5.1 s have passed but 5000 ms are stored: the write came at 5 s, and the last 0.1 s
    // is still waiting. The 5.0 s after the reload make 10.1 s in all, which is enough for the
    // next write at 10'000.
    world.runtime.run(1.1, 60);
    EXPECT_EQ(world.prefs.getLong("TotalPlayTime", 0), 5000);
    world.runtime.loadScene("Online");
    world.runtime.run(5.0, 60);
    EXPECT_EQ(world.prefs.getLong("TotalPlayTime", 0), 10'000) << "the unwritten part survives a reload";
}

TEST(GooglePlayAPI, TheAchievementsButtonSignsInThenOpensTheScreen) {
    GameTempFolder folder;
    OnlineWorld world(folder.path(), /*declineAutomatic=*/true);
    world.frames();
    ASSERT_FALSE(world.client.isSignedIn());
    engine::Scene& scene = world.runtime.scene();
    auto& window = scene.createObject("AchievementWindow");
    auto& screen = window.addComponent<ServiceScreen>();
    // A minimal screen made by hand: the window object carries the ServiceScreen itself and has a
    // single row, so only the first line of the list can be checked.
    screen.Window = engine::Handle<engine::GameObject>(window);
    auto& row = scene.createObject("Row0", &window.transform()).addComponent<engine::ui::Text>();
    screen.Rows.push_back(engine::Handle<engine::ui::Text>(row));
    // Hidden before the request, so finding the window active later shows that the button's
    // request opened it once the sign-in was answered.
    window.hide();
    world.api().AchievementScreen = engine::Handle<ServiceScreen>(screen);

    world.api().ShowAchievementUI();
    world.frames();
    EXPECT_TRUE(world.client.isSignedIn());
    EXPECT_TRUE(window.activeSelf());
    EXPECT_NE(row.text().find("10"), std::string::npos) << row.text();
}

}  // namespace
