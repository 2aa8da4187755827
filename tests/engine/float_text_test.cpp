/*
 * Holds the engine's float-to-text functions and decimal parser against their engine::portable
 * counterparts. One test walks a table of edge values and another strides through the 32-bit
 * patterns, both demanding identical strings. The parser test gives each input to both versions
 * and compares them with a fixed answer.
 */
#include "engine/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// The texts the browser build makes must be the desktop's, byte for byte: the
// screens, the saved numbers and the headless lines are compared across both.
const float kValues[] = {0.0f,
                         -0.0f,
                         1.0f,
                         -1.0f,
                         0.1f,
                         0.5f,
                         59.5f,
                         59.4999997f,
                         5.5f,
                         60.0f,
                         100.0f,
                         123456.789f,
                         1e6f,
                         1e7f,
                         16777216.0f,
                         16777217.0f,
                         3.0e7f,
                         1e15f,
                         1e16f,
                         1e30f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(),
                         1e-5f,
                         1.5e-4f,
                         0.001f,
                         0.3333333f,
                         2.0f / 3.0f,
                         -1234.5678f,
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};

TEST(FloatText, PortableTextsMatchTheStandardLibraryOnATableOfValues) {
    for (const float value : kValues) {
        SCOPED_TRACE(engine::FloatShortestText(value));
        // Comparing text lets NaN and negative zero take part: as floats, NaN never equals itself
        // and -0.0 equals 0.0, so a numeric comparison would mislead for both.
        EXPECT_EQ(engine::portable::FloatShortestText(value), engine::FloatShortestText(value));
        EXPECT_EQ(engine::portable::FloatPlainText(value), engine::FloatPlainText(value));
        for (const int places : {0, 1, 2, 7}) {
            EXPECT_EQ(engine::portable::FloatPlacesText(value, places),
                      engine::FloatPlacesText(value, places));
        }
    }
}

TEST(FloatText, PortableTextsMatchTheStandardLibraryAcrossTheWholeRange) {
    // Every exponent and many mantissas: a fixed stride through the bit patterns.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40009) {
        // The counter is 64 bits wide because a 32-bit one would wrap and never pass 0xFFFFFFFF.
        // The stride of 40009 is far below the 2^23 patterns that share a sign and exponent, so
        // each such group gets about 209 samples.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        const std::string expected = engine::FloatShortestText(value);
        ASSERT_EQ(engine::portable::FloatShortestText(value), expected) << bits;
        ASSERT_EQ(engine::portable::FloatPlainText(value), engine::FloatPlainText(value)) << bits;
    }
}

TEST(FloatText, ParsesDecimalsAndRefusesWhatIsNotOne) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // The whole text must be a number: "1.5x" gives nothing, not 1.5. A plus sign is accepted in
    // the exponent of "1e+30" but refused in front of "+1".
    const Case cases[] = {{"60", 60.0},           {"59.5", 59.5},        {"-0.25", -0.25},
                          {"1e+30", 1e30},        {"59.50000", 59.5},    {"", std::nullopt},
                          {"+1", std::nullopt},   {" 1", std::nullopt},  {"1 ", std::nullopt},
                          {"0x10", std::nullopt}, {"1,5", std::nullopt}, {"abc", std::nullopt},
                          {"1.5x", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // An empty optional never equals a number, so answering 0 for a refused text would fail
        // here.
        EXPECT_EQ(engine::ParseDecimal(text), expected);
        EXPECT_EQ(engine::portable::ParseDecimal(text), expected);
    }
}

}  // namespace
