/*
 * Checks the float store: defaults for absent keys, exact values after a reopen, and independence
 * from the secure store under the same key.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/preference_database.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

TEST(SqliteEnginePreferences, AbsentKeyReadsAsTheDefault) {
    testing::TempFolder folder;
    auto database = PreferenceDatabase::open(folder.path());
    EXPECT_FLOAT_EQ(database->engine().getFloat("EVolume", 1.0f), 1.0f);
}

TEST(SqliteEnginePreferences, FloatsSurviveReopeningExactly) {
    struct Case {
        std::string key;
        float value;
    };
    // The smallest subnormal and the largest float sit at the ends of the range, and 0.123456789f
    // would change if it were stored with too few digits. The comparison below is therefore exact,
    // not approximate.
    const std::vector<Case> cases = {
        {"BVolume", 0.0f},
        {"EVolume", 0.123456789f},
        {"Negative", -3.5f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Huge", std::numeric_limits<float>::max()},
    };
    // The inner scope closes the first database, which stores the floats and frees the folder for
    // the second open.
    testing::TempFolder folder;
    {
        auto database = PreferenceDatabase::open(folder.path());
        for (const auto& c : cases) database->engine().setFloat(c.key, c.value);
    }
    auto database = PreferenceDatabase::open(folder.path());
    for (const auto& c : cases) EXPECT_EQ(database->engine().getFloat(c.key, 9.0f), c.value) << c.key;
}

// Each store looks up SoundOn among its own values, so neither write replaces the other.
TEST(SqliteEnginePreferences, SameKeyInBothStoresIsTwoValues) {
    testing::TempFolder folder;
    auto database = PreferenceDatabase::open(folder.path());
    database->engine().setFloat("SoundOn", 0.5f);
    database->secure().setInt("SoundOn", 1);
    EXPECT_FLOAT_EQ(database->engine().getFloat("SoundOn", 0.0f), 0.5f);
    EXPECT_EQ(database->secure().getInt("SoundOn", 0), 1);
}

}  // namespace
}  // namespace platform
