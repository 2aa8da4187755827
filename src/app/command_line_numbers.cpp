/*
 * Checks the text of numeric options digit by digit before converting it, so signs, blanks and
 * exponents fall out without a parser's leniency. WholeNumber packs the digit test and a range
 * check into a CLI11 validator, whose empty return means accepted.
 */
#include "app/command_line_numbers.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace app {

namespace {

constexpr std::size_t kLongestNumber = 24;
// The most digits a 64-bit whole number has.
constexpr std::size_t kLongestWholeNumber = 20;

}  // namespace

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool IsPlainDecimal(const std::string& text) {
    if (text.empty() || text.size() > kLongestNumber) return false;
    auto point = text.find('.');
    if (point == std::string::npos) return IsDigits(text);
    // An empty half fails IsDigits, so ".5" and "5." are refused, as is "1.2.3", whose second half
    // keeps a point.
    return IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

CLI::Validator WholeNumber(std::uint64_t lowest, std::uint64_t highest, std::string bounds) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const std::string refusal = "must be a whole number from " + bounds;
            if (!IsDigits(text) || text.size() > kLongestWholeNumber) return refusal;
            // strtoull leaves errno alone on success, so a stale ERANGE would refuse a good
            // number. Twenty nines overflow and are caught here.
            errno = 0;
            unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
            if (errno == ERANGE || value < lowest || value > highest) return refusal;
            return {};
        },
        "NUMBER");
}

}  // namespace app
