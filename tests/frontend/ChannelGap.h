#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The largest difference of red, green or blue between two 0xAARRGGBB pixels.
inline int ChannelGap(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16}) {
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return most;
}
