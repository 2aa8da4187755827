#include "screens/FloatText.h"

#include <array>
#include <charconv>
#include <cmath>

std::string FloatText(float value) {
    // The largest float has 39 digits; room for a sign and a fraction besides.
    std::array<char, 64> buffer{};
    std::to_chars_result written{};
    if (std::isfinite(value) && std::trunc(value) == value) {
        written =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 0);
    } else {
        written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    }
    std::string text(buffer.data(), written.ptr);
    return text == "-0" ? "0" : text;
}
