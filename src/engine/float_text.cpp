#include "engine/float_text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

#if defined(__cpp_lib_to_chars) || (defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 11)
#define CATBALL_FLOAT_TO_CHARS 1
#endif

#ifdef CATBALL_FLOAT_TO_CHARS
namespace {

// The largest float written out in full has 39 digits; a sign, a point and the
// 45 places of the smallest subnormal still fit.
using Buffer = std::array<char, 96>;

template <typename... Format>
std::string Written(float value, Format... format) {
    Buffer buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string FloatShortestText(float value) { return Written(value); }
std::string FloatPlainText(float value) { return Written(value, std::chars_format::fixed); }
std::string FloatPlacesText(float value, int places) {
    return Written(value, std::chars_format::fixed, places);
}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}
#else
std::string FloatShortestText(float value) { return portable::FloatShortestText(value); }
std::string FloatPlainText(float value) { return portable::FloatPlainText(value); }
std::string FloatPlacesText(float value, int places) { return portable::FloatPlacesText(value, places); }
std::optional<double> ParseDecimal(std::string_view text) { return portable::ParseDecimal(text); }
#endif

namespace portable {
namespace {

// The shortest digits that read back as the value, d1.d2d3... times ten to the exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// fmt writes the shortest round-trip digits (plain or with an exponent); only
// their layout is rebuilt here.
Decimal ShortestDigits(float magnitude) {
    const std::string written = fmt::format("{}", magnitude);
    const auto e = written.find('e');
    const std::string mantissa = written.substr(0, e);
    int power = e == std::string::npos ? 0 : std::stoi(written.substr(e + 1));
    std::string digits;
    int wholeDigits = -1;
    for (const char c : mantissa) {
        if (c == '.') {
            wholeDigits = static_cast<int>(digits.size());
        } else {
            digits += c;
        }
    }
    if (wholeDigits < 0) {
        wholeDigits = static_cast<int>(digits.size());
    }
    const auto first = digits.find_first_not_of('0');
    const auto last = digits.find_last_not_of('0');
    Decimal decimal;
    decimal.digits = digits.substr(first, last - first + 1);
    decimal.exponent = wholeDigits - 1 - static_cast<int>(first) + power;
    return decimal;
}

std::string Printed(double value, int places) {
    // A float has at most 39 whole digits and 149 places.
    std::array<char, 256> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", places, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string Unusual(float value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return std::signbit(value) ? "-inf" : "inf";
}

int PlacesOf(const Decimal& decimal) {
    const int places = static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent;
    return places > 0 ? places : 0;
}

std::string Scientific(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) {
        text += '.' + decimal.digits.substr(1);
    }
    const int power = decimal.exponent;
    return text + fmt::format("e{}{:02}", power < 0 ? '-' : '+', power < 0 ? -power : power);
}

}  // namespace

std::string FloatPlainText(float value) {
    if (!std::isfinite(value)) {
        return Unusual(value);
    }
    if (value == 0.0f) {
        return std::signbit(value) ? "-0" : "0";
    }
    // The shortest digits are also the value rounded to as many places, so the
    // exact printing at that many places gives them, and the whole digits of a
    // large float in full as the standard library writes them.
    return Printed(value, PlacesOf(ShortestDigits(std::fabs(value))));
}

std::string FloatShortestText(float value) {
    if (!std::isfinite(value) || value == 0.0f) {
        return FloatPlainText(value);
    }
    const std::string plain = FloatPlainText(value);
    const std::string scientific =
        (std::signbit(value) ? "-" : "") + Scientific(ShortestDigits(std::fabs(value)));
    return plain.size() <= scientific.size() ? plain : scientific;
}

std::string FloatPlacesText(float value, int places) {
    if (!std::isfinite(value)) {
        return Unusual(value);
    }
    return Printed(value, places);
}

std::optional<double> ParseDecimal(std::string_view text) {
    // strtod also takes spaces, a plus sign, hexadecimal and the locale's
    // separator; none of those is a decimal here.
    if (text.empty() || text.front() == '+' ||
        text.find_first_of(" \t\n\v\f\rxX,") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace portable
}  // namespace engine
