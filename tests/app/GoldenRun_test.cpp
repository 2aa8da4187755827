// The golden run: seed 1 on a fresh folder, ten minutes of headless battle with
// the automatic player, exactly as `catball --headless --autoplay --seed 1
// --seconds 600` plays it. Any change to the battle, the economy, the random
// draws or the automatic player shows here at once. A deliberate change
// updates the pinned values in the same commit and says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/preference_database.h"
#include "support/headless_battle.h"
#include "support/temp_folder.h"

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

TEST(GoldenRun, SeedOneTenMinutesWithTheAutomaticPlayer) {
    GameTempFolder folder;
    auto stores = platform::PreferenceDatabase::open(folder.path());
    testing::internal::CaptureStderr();
    const std::string lines = PlayHeadlessWithAutoplay(*stores, 600);
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(
        LastLine(lines),
        "end     10:00  stage 26  gold 229  gems 520  felled 53  bosses lost 3  hero falls 2  merges 90  "
        "upgrades 27  draws 0  potions 16  cats 5  bubbles 26");
    EXPECT_EQ(Fnv1a(lines), 18080146451323936608ull) << lines;
}

}  // namespace
