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
    ASSERT_EQ(saved.size(), CPacket::kSize);
    ASSERT_NE(saved[12], 0) << "the first installation got past stage level 0";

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
    for (int frame = 0; frame < 3; ++frame) second.runtime.stepSeconds(1.0 / 60.0);

    second.runtime.stepSeconds(1.0 / 60.0);
    // The battle came back on the restored progress: the strip shows the restored balls.
    ASSERT_NE(ItemInven::current.get(), nullptr);
    const auto& strip = ItemInven::current->ItemIndexList;
    for (std::size_t slot = 0; slot < strip.size(); ++slot) {
        std::int32_t level = 0;
        std::memcpy(&level, &saved[16 + 4 * slot], sizeof level);  // little-endian, as this machine
        EXPECT_EQ(strip[slot], level) << "slot " << slot;
    }
    const CPacket::Buffer restored = WriteSavedGameBlob(second.stores->secure());
    EXPECT_TRUE(std::equal(restored.begin(), restored.end(), saved.begin()));
    EXPECT_EQ(second.stores->secure().getInt("FirstCheck", 0), 2);
}

}  // namespace
