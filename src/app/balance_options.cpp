#include "app/balance_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace app {

namespace {

constexpr double kMostHours = 24.0 * 365;
constexpr std::size_t kMostSeeds = 100000;
constexpr unsigned kMostThreads = 1024;

bool ParseSeed(std::string_view text, std::uint64_t& seed) {
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size();
}

std::string CheckSeeds(const std::string& range) {
    return SeedsOf(range).empty()
               ? "expected seeds as A-B with A <= B (or one seed A), at most 100000 of them"
               : "";
}

// A plain decimal, no exponent, in the whole of the text.
bool ParseHours(std::string_view text, double& hours) {
#ifdef __cpp_lib_to_chars
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), hours, std::chars_format::fixed);
    return error == std::errc() && end == text.data() + text.size();
#else
    // Standard libraries without the floating-point from_chars (the browser build's).
    if (text.empty() || text.find_first_not_of("0123456789.-") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    hours = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
#endif
}

std::string CheckHours(const std::string& text) {
    double hours = 0;
    if (!ParseHours(text, hours) || !std::isfinite(hours) || hours <= 0 || hours > kMostHours ||
        hours * 60 < 1) {
        return "expected a number of hours of game time from one minute (0.017) to a year (8760)";
    }
    return "";
}

}  // namespace

void AddBalanceCommand(CLI::App& cli, BalanceOptions& options) {
    CLI::App* balance = cli.add_subcommand(
        "balance", "Play many seeds with the automatic player side by side and report how far they climb");
    balance->add_option("--hours", options.hours, "Game time each seed plays, in hours")
        ->check(CLI::Validator(CheckHours, "HOURS"))
        ->capture_default_str();
    balance->add_option("--seeds", options.seeds, "The seeds to play, as A-B")
        ->check(CLI::Validator(CheckSeeds, "A-B"))
        ->capture_default_str();
    balance->add_option("--threads", options.threads, "Games played at once (default: one per core)")
        ->check(CLI::Range(1u, kMostThreads));
    balance->add_option("--out", options.out, "Folder for the CSV table and the plots")
        ->check([](const std::string& text) { return text.empty() ? "expected a folder" : ""; })
        ->capture_default_str();
    balance->callback([&options] { options.chosen = true; });
}

std::vector<std::uint64_t> SeedsOf(const std::string& range) {
    const auto dash = range.find('-');
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    const bool parsed = dash == std::string::npos
                            ? ParseSeed(range, first) && ParseSeed(range, last)
                            : ParseSeed(std::string_view(range).substr(0, dash), first) &&
                                  ParseSeed(std::string_view(range).substr(dash + 1), last);
    if (!parsed || last < first || last - first >= kMostSeeds) {
        return {};
    }
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed = first;; ++seed) {
        seeds.push_back(seed);
        if (seed == last) {
            break;
        }
    }
    return seeds;
}

}  // namespace app
