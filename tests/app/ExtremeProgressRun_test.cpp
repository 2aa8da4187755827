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

#include "online/SavedGameBlob.h"
#include "platform/preference_database.h"
#include "support/headless_battle.h"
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
    // Not captured: a sanitizer's report goes to the error stream.
    const std::string lines = PlayHeadlessWithAutoplay(*stores, 60);
    EXPECT_FALSE(lines.empty());
    return lines;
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
