#include "game_data/ShortestDecimal.h"

#include <array>
#include <charconv>

std::string ShortestDecimal(float value) {
    // The largest float written out in full has 39 digits; a sign, a point and
    // the 45 places of the smallest subnormal still fit.
    std::array<char, 96> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}
