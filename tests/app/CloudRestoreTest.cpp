// A new installation (a fresh data folder) on the same cloud folder gets the
// old installation's progress back through the battle's restore button.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "items/ItemInven.h"
#include "online/OnlineSession.h"
#include "online/SavedGameBlob.h"
#include "platform/local_game_services.h"
#include "platform/preference_database.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "support/memory_file.h"
#include "support/temp_folder.h"

namespace {

struct Installation {
    Installation(const std::filesystem::path& data, const std::filesystem::path& cloudFolder)
        : stores(platform::PreferenceDatabase::open(data)),
          cloud(cloudFolder, [this](std::function<void()> call) { runtime.postToNextFrame(std::move(call)); },
                {.pacing = platform::ServiceWorker::Pacing::NextFrame}),
          services{stores->secure(), stores->engine(), &record, autoplay::JoinEveryBattle(tally)} {
        online.client = &cloud;
        services.online = &online;
        scenes::registerScenes(runtime, services);
    }

    platform::SavedGameMetadata slot() {
        platform::SavedGameMetadata opened;
        cloud.openSavedGame("FileName", [&opened](auto, const auto& got) { opened = got; });
        for (int frame = 0; frame < 3; ++frame) runtime.stepSeconds(0.0);
        return opened;
    }

    // Plays headless with the automatic player, as `catball --headless --autoplay` does.
    void play(double seconds) {
        app::Options options;
        options.autoplay = true;
        options.seconds = seconds;
        MemoryFile out;
        testing::internal::CaptureStderr();
        ASSERT_EQ(app::runHeadless(runtime, stores->secure(), record, &tally, options, out.file()), 0);
        testing::internal::GetCapturedStderr();
    }

    // Into the battle as a player starts the game.
    void enterBattle() {
        runtime.loadScene(scenes::kStartScene);
        ASSERT_TRUE(scenes::PressPlay(runtime.scene()));
        runtime.run(5.0, 60);
        ASSERT_EQ(runtime.scene().name(), scenes::kBattleScene);
    }

    // The restore button in the settings window (which need not be open for
    // the button's call), with the battle held still while the answers arrive.
    void pressRestore() {
        runtime.clock().setTimeScale(0.0f);
        engine::ui::Button* restore = nullptr;
        for (auto* button : runtime.scene().findComponents<engine::ui::Button>(true)) {
            if (button->gameObject().name() == "RestoreButton") restore = button;
        }
        ASSERT_NE(restore, nullptr);
        restore->onClick.invoke();
        for (int frame = 0; frame < 4; ++frame) runtime.stepSeconds(1.0 / 60.0);
        runtime.clock().setTimeScale(1.0f);
    }

    int stage() { return stores->secure().getInt("StageLelvel", 0); }

    // Reads the raw bytes of the save slot, or returns none if no answer comes. The cloud answers
    // in a later frame, and the read starts only inside the answer to the open, so several frames
    // are stepped, with no game time passing. The callbacks write to a local by reference and so
    // have to run before the return.
    std::vector<std::uint8_t> slotBytes() {
        std::vector<std::uint8_t> bytes;
        cloud.openSavedGame("FileName", [this, &bytes](auto, const auto& slot) {
            cloud.readSavedGame(slot, [&bytes](auto, auto data) { bytes = data; });
        });
        for (int frame = 0; frame < 3; ++frame) runtime.stepSeconds(0.0);
        return bytes;
    }

    std::unique_ptr<platform::PreferenceDatabase> stores;
    engine::Runtime runtime{1};
    platform::LocalGameServices cloud;
    OnlineSession online;
    BattleRecord record;
    AutoplayTally tally;
    scenes::Services services;
};

TEST(CloudRestore, AFreshDataFolderOnTheSameCloudGetsTheProgressBack) {
    GameTempFolder folder;
    std::vector<std::uint8_t> saved;
    {
        // This scope ends the first installation before the second one opens the same cloud
        // folder; only the saved bytes and the files outlive it.
        Installation first(folder / "first", folder / "cloud");
        app::Options options;
        options.autoplay = true;
        options.seconds = 130;  // the save comes after 120 s of play
        MemoryFile out;
        testing::internal::CaptureStderr();
        ASSERT_EQ(app::runHeadless(first.runtime, first.stores->secure(), first.record, &first.tally, options,
                                   out.file()),
                  0);
        testing::internal::GetCapturedStderr();
        saved = first.slotBytes();
    }
    // Checked before any byte is indexed, since an empty or short slot must end the test here.
    ASSERT_EQ(saved.size(), CPacket::kSize);
    ASSERT_NE(saved[12], 0) << "the first installation got past stage level 0";

    // Its data folder is new, so the first installation's progress can reach it only through the
    // cloud.
    Installation second(folder / "second", folder / "cloud");
    second.runtime.loadScene(scenes::kStartScene);
    ASSERT_TRUE(scenes::PressPlay(second.runtime.scene()));
    second.runtime.run(5.0, 60);
    ASSERT_EQ(second.runtime.scene().name(), scenes::kBattleScene);
    // Held still, so that the battle changes nothing while the answers arrive.
    second.runtime.clock().setTimeScale(0.0f);
    // In the settings window, which need not be open for the button's call.
    engine::ui::Button* restore = nullptr;
    for (auto* button : second.runtime.scene().findComponents<engine::ui::Button>(true)) {
        if (button->gameObject().name() == "RestoreButton") restore = button;
    }
    ASSERT_NE(restore, nullptr);
    restore->onClick.invoke();
    // The answers arrive in later frames, so the restore is still under way when invoke returns.
    for (int frame = 0; frame < 3; ++frame) second.runtime.stepSeconds(1.0 / 60.0);

    second.runtime.stepSeconds(1.0 / 60.0);
    // The battle came back on the restored progress: the strip shows the restored balls.
    ASSERT_NE(ItemInven::current.get(), nullptr);
    const auto& strip = ItemInven::current->ItemIndexList;
    for (std::size_t slot = 0; slot < strip.size(); ++slot) {
        std::int32_t level = 0;
        // The levels are four-byte integers from byte 16 on, so slot 2 is read at byte 24. Copying
        // the bytes avoids reading an integer through a pointer to bytes.
        std::memcpy(&level, &saved[16 + 4 * slot], sizeof level);  // little-endian, as this machine
        EXPECT_EQ(strip[slot], level) << "slot " << slot;
    }
    // Packing the second installation's stores again compares the whole save, not just the balls
    // on the strip.
    const CPacket::Buffer restored = WriteSavedGameBlob(second.stores->secure());
    EXPECT_TRUE(std::equal(restored.begin(), restored.end(), saved.begin()));
    EXPECT_EQ(second.stores->secure().getInt("FirstCheck", 0), 2);
}

// Ten minutes on one data folder, then a new data folder on the same cloud:
// whenever its player presses Restore, the ten minutes come back, and its own
// early saves never replace them.
TEST(CloudRestore, TheLongerGameComesBackWheneverTheNewInstallationRestores) {
    GameTempFolder folder;
    int firstStage = 0;
    {
        Installation first(folder / "first", folder / "cloud");
        first.play(600);
        firstStage = first.stage();
        const auto slot = first.slot();
        EXPECT_EQ(slot.playedTimeMs, 600'000) << "the last save as the run ended";
        EXPECT_EQ(first.slotBytes()[12], firstStage) << "the slot holds the stage the run ended on";
    }
    ASSERT_GT(firstStage, 10);

    enum class Press { BeforeItsFirstSave, AfterItsFirstSave, ASecondTime };
    for (Press press : {Press::BeforeItsFirstSave, Press::AfterItsFirstSave, Press::ASecondTime}) {
        GameTempFolder copy;
        std::filesystem::copy(folder / "cloud", copy / "cloud", std::filesystem::copy_options::recursive);
        Installation second(copy / "data", copy / "cloud");
        if (press == Press::AfterItsFirstSave) {
            second.play(130);
            ASSERT_LT(second.stage(), firstStage);
            EXPECT_EQ(second.slot().playedTimeMs, 600'000) << "130 s of play did not replace ten minutes";
        } else {
            second.enterBattle();
        }
        second.pressRestore();
        EXPECT_EQ(second.stage(), firstStage) << static_cast<int>(press);
        if (press != Press::ASecondTime) continue;
        second.runtime.run(30.0, 60);
        const int played = second.stage();
        second.pressRestore();
        EXPECT_EQ(second.stage(), played) << "the second press changes nothing";
        EXPECT_EQ(second.stores->secure().getInt("FirstCheck", 0), 2);
    }
}

}  // namespace
