/*
 * Checks that a float is printed with the fewest digits that read back as the same value, and
 * without an exponent: 1e10f becomes 10000000000.
 */
#include "game_data/ShortestDecimal.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortestDecimal, FewestDigitsThatReadBackInPlainNotation) {
    const std::pair<float, const char*> cases[] = {
        {60.0f, "60"}, {59.5f, "59.5"},        {5.5f, "5.5"},     {0.0f, "0"},   {-4.5f, "-4.5"},
        {0.1f, "0.1"}, {1e10f, "10000000000"}, {20.25f, "20.25"}, {0.3f, "0.3"},
    };
    for (auto [value, want] : cases) {
        EXPECT_EQ(ShortestDecimal(value), want);
    }
}

}  // namespace
