#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {

// PCG32 (XSH RR, 64-bit state) with range functions of our own. Nothing here
// goes through std distributions or platform maths, so one seed gives the same
// sequence with every compiler and standard library. The state is a plain
// value: copy it to fork a sequence, compare it to check two runs agree.
class Random {
  public:
    static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    explicit Random(uint64_t seed = 0, uint64_t stream = kDefaultStream);

    // Different streams give unrelated sequences for the same seed.
    void seed(uint64_t seed, uint64_t stream = kDefaultStream);

    uint32_t next32();

    // Every value from low to high, both included, equally likely. A reversed
    // range (low > high) is read as high..low.
    int32_t rangeInclusive(int32_t low, int32_t high);

    // low up to but not including highExcluded. An empty range
    // (highExcluded <= low) returns low and consumes no draw.
    int32_t rangeExclusive(int32_t low, int32_t highExcluded);

    // 2^24 evenly spaced values from 0 to 1, both ends included.
    float value01();

    // From low to high, both ends included; the order of the ends does not matter.
    float rangeFloat(float low, float high);

    // A point uniformly distributed over the solid ball of radius 1.
    glm::vec3 insideUnitSphere();

    friend bool operator==(const Random&, const Random&) = default;

  private:
    uint32_t below(uint32_t bound);

    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine
