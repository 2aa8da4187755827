#pragma once

#include <cstdint>
#include <limits>

// Whole-number arithmetic of the game's rules. A stored value is not checked by
// anyone, so a sum or product can leave its width; in C++ that would be
// undefined behaviour, and wrapping would turn a fortune into a debt. Results
// stick at the end of the range instead.

inline std::int64_t AddClamped(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t MulClamped(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) {
        return product;
    }
    return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                              : std::numeric_limits<std::int64_t>::min();
}

inline std::int32_t ToInt32Clamped(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

inline std::int32_t AddClamped32(std::int32_t a, std::int64_t b) { return ToInt32Clamped(AddClamped(a, b)); }
