// The golden run: seed 1 on a fresh folder, ten minutes of headless battle with
// the automatic player, exactly as `catball --headless --autoplay --seed 1
// --seconds 600` plays it. Any change to the battle, the economy, the random
// draws or the automatic player shows here at once. A deliberate change
// updates the pinned values in the same commit and says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/headless_run.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "platform/preference_database.h"
#include "scenes/scene_catalog.h"

namespace {

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::string PlayHeadless(const std::filesystem::path& folder, double seconds) {
    auto stores = platform::PreferenceDatabase::open(folder);
    engine::Runtime runtime(1);
    BattleRecord record;
    AutoplayTally tally;
    scenes::Services services{stores->secure(), stores->engine(), &record, autoplay::JoinEveryBattle(tally)};
    scenes::registerScenes(runtime, services);
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = seconds;

    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    const int exitCode = app::runHeadless(runtime, stores->secure(), record, &tally, options, out);
    std::fclose(out);
    std::string lines(buffer, size);
    std::free(buffer);
    EXPECT_EQ(exitCode, 0);
    return lines;
}

class GoldenRun : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("catball-golden-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(GoldenRun, SeedOneTenMinutesWithTheAutomaticPlayer) {
    testing::internal::CaptureStderr();
    const std::string lines = PlayHeadless(folder_, 600);
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(
        LastLine(lines),
        "end     10:00  stage 36  gold 136  gems 728  felled 45  bosses lost 1  hero falls 12  merges 101  "
        "upgrades 60  draws 0  potions 2  cats 6  bubbles 12");
    EXPECT_EQ(Fnv1a(lines), 983402659179650258ull) << lines;
}

}  // namespace
