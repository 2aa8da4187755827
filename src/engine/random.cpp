#include "engine/random.h"

#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint32_t kFloatSteps = (1u << 24) - 1;

}  // namespace

Random::Random(uint64_t seed, uint64_t stream) { this->seed(seed, stream); }

void Random::seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    next32();
    state_ += seed;
    next32();
}

uint32_t Random::next32() {
    uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

// Lemire's multiply-and-reject: the high word of draw * bound is uniform on
// 0..bound-1 once the few low words that would favour some results are redrawn.
uint32_t Random::below(uint32_t bound) {
    uint64_t product = static_cast<uint64_t>(next32()) * bound;
    auto lowWord = static_cast<uint32_t>(product);
    if (lowWord < bound) {
        uint32_t threshold = (0u - bound) % bound;
        while (lowWord < threshold) {
            product = static_cast<uint64_t>(next32()) * bound;
            lowWord = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32u);
}

int32_t Random::rangeInclusive(int32_t low, int32_t high) {
    if (low > high) {
        std::swap(low, high);
    }
    // Up to 2^32 values, which only fits in 64 bits.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1u;
    uint32_t offset =
        span > std::numeric_limits<uint32_t>::max() ? next32() : below(static_cast<uint32_t>(span));
    return static_cast<int32_t>(static_cast<int64_t>(low) + offset);
}

int32_t Random::rangeExclusive(int32_t low, int32_t highExcluded) {
    if (highExcluded <= low) {
        return low;
    }
    return rangeInclusive(low, highExcluded - 1);
}

float Random::value01() { return static_cast<float>(next32() >> 8u) / static_cast<float>(kFloatSteps); }

float Random::rangeFloat(float low, float high) {
    // In double the span cannot overflow and both ends come out exactly, so the
    // result never leaves [low, high]. Kept as separate statements so that no
    // compiler fuses them into one multiply-add, which would round differently.
    double span = static_cast<double>(high) - static_cast<double>(low);
    double offset = span * static_cast<double>(value01());
    double result = static_cast<double>(low) + offset;
    return static_cast<float>(result);
}

glm::vec3 Random::insideUnitSphere() {
    // Rejection in the cube, tested in integers so that whether a point is kept
    // does not depend on how a platform rounds floats. Coordinates are odd
    // numerators over kFloatSteps, a grid symmetric about 0.
    constexpr auto steps = static_cast<int64_t>(kFloatSteps);
    auto coordinate = [this] { return 2 * static_cast<int64_t>(next32() >> 8u) - steps; };
    for (;;) {
        // Separate statements: the order of draws must not be left to the compiler.
        int64_t x = coordinate();
        int64_t y = coordinate();
        int64_t z = coordinate();
        if (x * x + y * y + z * z <= steps * steps) {
            auto scale = static_cast<float>(steps);
            return {static_cast<float>(x) / scale, static_cast<float>(y) / scale,
                    static_cast<float>(z) / scale};
        }
    }
}

}  // namespace engine
