#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CLI {
class Validator;
}

namespace app {

// Numbers are written as a person writes them: decimal digits, no sign, no
// exponent, no hexadecimal; and short, so that no error quotes a bound of
// hundreds of digits. Every whole-number option takes them by this one rule.
bool IsDigits(std::string_view text);
bool IsPlainDecimal(const std::string& text);

// A whole number from `lowest` to `highest`; the refusal names `bounds`.
CLI::Validator WholeNumber(std::uint64_t lowest, std::uint64_t highest, std::string bounds);

}  // namespace app
