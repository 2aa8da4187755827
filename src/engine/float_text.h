#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A float written as std::to_chars writes it, '.' as the separator whatever the
// locale: the shortest form that reads back as the same float (plain or with an
// exponent, whichever is shorter), the shortest plain form, or a plain form
// with a given number of places.
std::string FloatShortestText(float value);
std::string FloatPlainText(float value);
std::string FloatPlacesText(float value, int places);

// A decimal number in the whole of the text, or nothing.
std::optional<double> ParseDecimal(std::string_view text);

// The same texts made without the floating-point std::to_chars, which some
// standard libraries lack (the browser build's among them). The desktop build
// uses the standard library's; a test holds the two to the same bytes.
namespace portable {
std::string FloatShortestText(float value);
std::string FloatPlainText(float value);
std::string FloatPlacesText(float value, int places);
std::optional<double> ParseDecimal(std::string_view text);
}  // namespace portable

}  // namespace engine
