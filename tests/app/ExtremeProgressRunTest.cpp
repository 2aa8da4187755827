// A restore writes whatever the blob holds, and `profile import` takes any
// file: negative counts, ball levels past the tables, upgrade levels of two
// thousand million. Every reader of those values must stay sound. Each case
// imports one blob into a fresh folder and plays a minute with the automatic
// player; under the sanitizers any overflow, bad index or division by zero fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "online/SavedGameBlob.h"
#include "platform/preference_database.h"
#include "scenes/scene_catalog.h"
#include "support/memory_file.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::uint8_t> Filled(std::uint32_t word) {
    std::vector<std::uint8_t> blob(CPacket::kSize);
    for (std::size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<std::uint8_t>(word >> (8 * (i % 4)));
    return blob;
}

std::vector<std::uint8_t> Random(std::uint32_t seed) {
    std::mt19937 bits(seed);
    std::vector<std::uint8_t> blob(CPacket::kSize);
    for (auto& byte : blob) byte = static_cast<std::uint8_t>(bits());
    return blob;
}

// Small random values, which reach the code paths that the huge ones skip.
std::vector<std::uint8_t> RandomSmall(std::uint32_t seed) {
    std::mt19937 bits(seed);
    CPacket packet;
    for (const BlobField& field : SavedGameLayout()) {
        const auto value = static_cast<std::int32_t>(bits() % 200) - 40;
        if (field.wide) {
            packet.push(std::int64_t{value});
        } else {
            packet.push(value);
        }
    }
    return {packet.buffer().begin(), packet.buffer().end()};
}

std::string PlayAMinute(const std::filesystem::path& folder, const std::vector<std::uint8_t>& blob) {
    auto stores = platform::PreferenceDatabase::open(folder);
    const DecodedBlob decoded = DecodeSavedGameBlob(blob);
    if (decoded.verdict == BlobVerdict::Restorable) {
        WriteBlobValues(stores->secure(), decoded.values);
        stores->secure().setInt("FirstCheck", 2);
    }
    engine::Runtime runtime(1);
    BattleRecord record;
    AutoplayTally tally;
    scenes::Services services{stores->secure(), stores->engine(), &record, autoplay::JoinEveryBattle(tally)};
    scenes::registerScenes(runtime, services);
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = 60;
    MemoryFile out;
    // Not captured: a sanitizer's report goes to the error stream.
    EXPECT_EQ(app::runHeadless(runtime, stores->secure(), record, &tally, options, out.file()), 0);
    return out.text();
}

struct ExtremeCase {
    const char* name;
    std::vector<std::uint8_t> blob;
};

class ExtremeProgress : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeProgress, AnImportedBlobPlaysAMinuteSoundly) {
    GameTempFolder folder;
    const std::string lines = PlayAMinute(folder.path(), GetParam().blob);
    EXPECT_NE(lines.find("end "), std::string::npos) << lines;
}

INSTANTIATE_TEST_SUITE_P(Blobs, ExtremeProgress,
                         testing::Values(ExtremeCase{"AllMinusOne", Filled(0xFFFFFFFFu)},
                                         ExtremeCase{"AllLargest", Filled(0x7FFFFFFFu)},
                                         ExtremeCase{"AllSmallest", Filled(0x80000000u)},
                                         ExtremeCase{"AllOne", Filled(1u)}, ExtremeCase{"Random1", Random(1)},
                                         ExtremeCase{"Random2", Random(2)},
                                         ExtremeCase{"SmallRandom1", RandomSmall(1)},
                                         ExtremeCase{"SmallRandom2", RandomSmall(2)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
