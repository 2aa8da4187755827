#pragma once

#include <cstring>
#include <type_traits>

// Whether two plain values hold the same bits. Work done again from the same
// bits gives the same bits, which == cannot promise: it takes -0 for 0 and
// never matches a NaN. Only for values without padding (floats, glm vectors).
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
