/*
 * Pins down the random generator: its exact output for fixed seeds, the limits of each range call
 * and the evenness of the results. Exact sequences guard against any change that would alter what
 * a seed produces, while the statistical tests count many draws and compare the shares with the
 * expected ones. The seeds are fixed, so a given implementation passes or fails the same way on
 * each run. Copies and equality compare the generator's state, which also shows whether a call has
 * drawn from it.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <glm/geometric.hpp>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Pearson's statistic of observed counts against equal expected counts.
double chiSquare(const std::vector<int>& counts, int draws) {
    // For 60000 draws over 10 values, 6000 are expected of each; a count of 6060 then adds 60 * 60
    // / 6000 = 0.6 to the sum.
    double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
    double sum = 0.0;
    for (int count : counts) {
        double difference = count - expected;
        sum += difference * difference / expected;
    }
    return sum;
}

TEST(Random, MatchesThePublishedPcg32Sequence) {
    // The two arguments are the seed and the stream, and both are needed to reproduce the
    // reference output.
    Random random(42, 54);
    for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(random.next32(), expected);
    }
}

TEST(Random, GoldenSequenceForSeedOne) {
    // Each generator below starts again from seed 1, so the same raw draws can be followed through
    // each kind of result.
    Random raw(1);
    for (uint32_t expected : {0xf063dc4bu, 0xb1241f91u, 0xf842f2c2u, 0xa65b6d95u, 0x4e014d81u, 0xc31bf73fu}) {
        EXPECT_EQ(raw.next32(), expected);
    }
    Random percent(1);
    for (int32_t expected : {93, 69, 96, 64, 30, 76, 12, 51, 17, 1}) {
        // The results follow the high part of the draw: 0xf063dc4b is about 0.939 of 2^32, which
        // gives 93 out of 100.
        EXPECT_EQ(percent.rangeInclusive(0, 99), expected);
    }
    Random unit(1);
    // The top 24 bits of the draw, 0xf063dc or 15754204, are divided by 2^24 - 1, so that the
    // largest draw gives exactly 1.
    EXPECT_EQ(unit.value01(), 15754204.0f / 16777215.0f);
    EXPECT_EQ(unit.value01(), 11609119.0f / 16777215.0f);
    Random ball(1);
    glm::vec3 first = ball.insideUnitSphere();
    EXPECT_FLOAT_EQ(first.x, 0.299665183f);
    EXPECT_FLOAT_EQ(first.y, -0.390585274f);
    EXPECT_FLOAT_EQ(first.z, 0.524291039f);
}

TEST(Random, CopiesForkAndReseedingRestarts) {
    Random random(7);
    random.next32();
    // The copy takes over the state after one draw, so both continue with the same numbers without
    // affecting each other.
    Random fork = random;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fork.rangeInclusive(0, 1000), random.rangeInclusive(0, 1000));
    }
    EXPECT_EQ(fork, random);

    // Reseeding has to wipe out the draws made above, leaving a state equal to that of a new
    // generator.
    random.seed(7);
    Random fresh(7);
    EXPECT_EQ(random, fresh);
    EXPECT_EQ(random.next32(), fresh.next32());

    EXPECT_NE(Random(8).next32(), Random(7).next32());
    // The same seed on another stream must begin differently.
    EXPECT_NE(Random(7, 1).next32(), Random(7).next32());
}

// The requested ends, together with the smallest and largest values that must actually turn up.
struct RangeCase {
    int32_t low;
    int32_t high;
    int32_t expectedLowest;
    int32_t expectedHighest;
};

TEST(Random, RangeInclusiveStaysInsideAndHitsBothEnds) {
    // The cases at kMax and kMin catch arithmetic that steps past an end of int32_t, such as
    // adding one to the upper end.
    const RangeCase cases[] = {
        {0, 0, 0, 0},
        {1, 5, 1, 5},
        {-2, 1, -2, 1},
        {5, 1, 1, 5},  // reversed ends name the same range
        {kMax - 2, kMax, kMax - 2, kMax},
        {kMin, kMin + 2, kMin, kMin + 2},
    };
    Random random(3);
    for (const RangeCase& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            int32_t value = random.rangeInclusive(c.low, c.high);
            ASSERT_GE(value, c.expectedLowest) << c.low << ".." << c.high;
            ASSERT_LE(value, c.expectedHighest) << c.low << ".." << c.high;
            seen.insert(value);
        }
        // With at most five values in a range, 2000 draws make missing an end practically
        // impossible, so the set's ends are the range's ends.
        EXPECT_EQ(*seen.begin(), c.expectedLowest) << c.low << ".." << c.high;
        EXPECT_EQ(*seen.rbegin(), c.expectedHighest) << c.low << ".." << c.high;
    }
}

// Reuses RangeCase, but the expected highest value is one below the upper end passed in.
TEST(Random, RangeExclusiveNeverReturnsTheUpperEnd) {
    const RangeCase cases[] = {
        {1, 3, 1, 2},
        {0, 1, 0, 0},
        {-5, -2, -5, -3},
        {kMax - 1, kMax, kMax - 1, kMax - 1},
        {kMin, kMin + 2, kMin, kMin + 1},
    };
    Random random(4);
    for (const RangeCase& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            int32_t value = random.rangeExclusive(c.low, c.high);
            ASSERT_GE(value, c.expectedLowest) << c.low << ".." << c.high;
            ASSERT_LE(value, c.expectedHighest) << c.low << ".." << c.high;
            seen.insert(value);
        }
        EXPECT_EQ(*seen.begin(), c.expectedLowest) << c.low << ".." << c.high;
        EXPECT_EQ(*seen.rbegin(), c.expectedHighest) << c.low << ".." << c.high;
    }
}

TEST(Random, EmptyExclusiveRangeReturnsLowWithoutDrawing) {
    // A reversed range such as 5 to 2 counts as empty here, whereas rangeInclusive swaps its ends.
    // For kMin, subtracting one from the upper end would overflow, so emptiness has to be settled
    // first.
    const std::array<std::array<int32_t, 2>, 3> cases = {{{5, 5}, {5, 2}, {kMin, kMin}}};
    for (const auto& [low, highExcluded] : cases) {
        Random random(5);
        const Random before = random;
        EXPECT_EQ(random.rangeExclusive(low, highExcluded), low);
        // Equal state proves that no number was used up, so later results do not shift.
        EXPECT_EQ(random, before);
    }
}

TEST(Random, FullIntRangeReachesBothHalves) {
    Random random(6);
    int32_t lowest = 0;
    int32_t highest = 0;
    for (int i = 0; i < 1000; ++i) {
        // The span holds 2^32 values, one more than uint32_t can express, so a span computed in 32
        // bits wraps to zero.
        int32_t value = random.rangeInclusive(kMin, kMax);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // A quarter of all values lie below kMin / 2 and a quarter above kMax / 2, so 1000 draws reach
    // both easily.
    EXPECT_LT(lowest, kMin / 2);
    EXPECT_GT(highest, kMax / 2);
}

TEST(Random, SmallSpansAreUniform) {
    // 33.7 is the 1-in-10000 tail for 9 degrees of freedom, 25.7 for 5.
    const struct {
        int32_t low;
        int32_t high;
        // The degrees of freedom are the number of values less one: ten values give 9, six give 5.
        double limit;
    } cases[] = {{0, 9, 33.7}, {1, 6, 25.7}, {-3, 6, 33.7}};
    Random random(9);
    for (const auto& c : cases) {
        std::vector<int> counts(static_cast<size_t>(c.high - c.low + 1), 0);
        const int draws = 60000;
        for (int i = 0; i < draws; ++i) {
            // Subtracting low turns the value into an index, so -3 is counted in slot 0.
            ++counts[static_cast<size_t>(random.rangeInclusive(c.low, c.high) - c.low)];
        }
        EXPECT_LT(chiSquare(counts, draws), c.limit) << c.low << ".." << c.high;
    }
}

// A span of 3 × 2^30 shows both classic faults: reducing a draw modulo the
// span puts half of all results into the lowest third, and scaling without
// rejection starves every third value (results 2, 5, 8, ... above low).
TEST(Random, LargeSpanHasNoModuloOrScalingBias) {
    const int64_t third = int64_t{1} << 30;
    const int32_t low = kMin;
    // The sum is made in 64 bits because 3 * 2^30 does not fit in int32_t; the result, 2^30 - 1,
    // does.
    const auto high = static_cast<int32_t>(kMin + 3 * third - 1);
    Random random(10);
    std::array<int, 3> byThird{};
    std::array<int, 3> byResidue{};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        // Widened before subtracting, since an offset can reach 3 * 2^30 - 1, beyond int32_t.
        int64_t offset = static_cast<int64_t>(random.rangeInclusive(low, high)) - low;
        ASSERT_GE(offset, 0);
        ASSERT_LT(offset, 3 * third);
        ++byThird[static_cast<size_t>(offset / third)];
        ++byResidue[static_cast<size_t>(offset % 3)];
    }
    for (int k = 0; k < 3; ++k) {
        // The tolerance of 0.02 is far smaller than the shift either fault causes, such as a share
        // of 0.5 in place of 0.33, yet several times the scatter of 30000 fair draws.
        EXPECT_NEAR(byThird[k] / static_cast<double>(draws), 1.0 / 3.0, 0.02) << "third " << k;
        EXPECT_NEAR(byResidue[k] / static_cast<double>(draws), 1.0 / 3.0, 0.02) << "residue " << k;
    }
}

TEST(Random, RangeFloatStaysInsideInEitherOrder) {
    // The last span is too wide for a float.
    const std::array<std::array<float, 2>, 5> cases = {
        {{2.0f, 4.0f}, {4.0f, 2.0f}, {-0.2f, 0.2f}, {1.5f, 1.5f}, {-3.0e38f, 3.0e38f}}};
    Random random(11);
    for (const auto& [a, b] : cases) {
        float lowest = std::min(a, b);
        float highest = std::max(a, b);
        for (int i = 0; i < 5000; ++i) {
            // For -3e38 to 3e38 the difference of the ends overflows to infinity, so the result
            // cannot be built by scaling it. Equal ends must give back that very value.
            float value = random.rangeFloat(a, b);
            ASSERT_GE(value, lowest) << a << ".." << b;
            ASSERT_LE(value, highest) << a << ".." << b;
        }
    }
}

TEST(Random, RangeFloatIsUniform) {
    Random random(12);
    std::vector<int> counts(10, 0);
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        float value = random.rangeFloat(-1.0f, 4.0f);
        // Maps -1 to 4 onto ten bins of width 0.5. The upper end itself can be returned and would
        // land in bin 10, so it is counted in the last one.
        ++counts[std::min<size_t>(static_cast<size_t>((value + 1.0f) * 2.0f), 9)];
    }
    EXPECT_LT(chiSquare(counts, draws), 33.7);
}

// An end comes up once in 2^24 draws, so this walks the sequence until both
// have been seen.
TEST(Random, RangeFloatReturnsBothEndsExactly) {
    Random random(13);
    bool sawLow = false;
    bool sawHigh = false;
    // The limit is eight times 2^24 draws, so an end that never comes up fails the test instead of
    // looping for ever.
    for (int i = 0; i < (1 << 27) && !(sawLow && sawHigh); ++i) {
        float value = random.rangeFloat(0.1f, 0.7f);
        // Compared exactly on purpose: an interpolation that rounds to the neighbour of 0.1f or
        // 0.7f would never match.
        sawLow = sawLow || value == 0.1f;
        sawHigh = sawHigh || value == 0.7f;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

// A cube sample would leave the ball; a random direction times a random radius
// would crowd the centre (half the points within radius 0.5 instead of 1/8).
TEST(Random, InsideUnitSphereFillsTheBallEvenly) {
    Random random(14);
    const int draws = 40000;
    int inner = 0;
    std::array<int, 8> octants{};
    glm::vec3 sum(0.0f);
    for (int i = 0; i < draws; ++i) {
        glm::vec3 p = random.insideUnitSphere();
        float length = glm::length(p);
        // The small allowance covers rounding in the length of points at the surface.
        ASSERT_LE(length, 1.0f + 1e-6f);
        // Volume grows with the cube of the radius, so the inner ball of radius 0.5 should hold
        // 0.125 of the points.
        inner += length <= 0.5f ? 1 : 0;
        // Each negative coordinate sets one bit: a point with x and z below zero goes to octant 1
        // + 4 = 5.
        ++octants[(p.x < 0 ? 1u : 0u) | (p.y < 0 ? 2u : 0u) | (p.z < 0 ? 4u : 0u)];
        sum += p;
    }
    EXPECT_NEAR(inner / static_cast<double>(draws), 0.125, 0.01);
    for (int count : octants) {
        EXPECT_NEAR(count / static_cast<double>(draws), 0.125, 0.01);
    }
    // Points spread evenly cancel out, so their mean must lie close to the centre; a lean to one
    // side would show here.
    EXPECT_LT(glm::length(sum / static_cast<float>(draws)), 0.02f);
}

}  // namespace
}  // namespace engine
