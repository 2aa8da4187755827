/*
 * Defines the balance subcommand and its merge, and reads the texts that name seeds and shards.
 * The checks given to CLI11 use the same parsers, SeedsOf and ShardOf, that later turn the
 * accepted text into values, so the two cannot disagree. SeedsOfShard then cuts the list of seeds
 * into the part one shard plays.
 */
#include "app/balance_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/command_line_numbers.h"

namespace app {

namespace {

constexpr double kMostHours = 24.0 * 365;
constexpr std::size_t kMostSeeds = 100000;
constexpr unsigned kMostThreads = 1024;
constexpr unsigned kMostShards = 100000;

bool ParseSeed(std::string_view text, std::uint64_t& seed) {
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The number must fill the whole text and fit 64 bits: "12x" stops early and is refused, as is
    // a value that overflows.
    return error == std::errc() && end == text.data() + text.size();
}

std::string CheckSeeds(const std::string& range) {
    // CLI11 takes an empty string as accepted and any other text as the reason for refusing.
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
    // The characters allowed above already rule out exponents, hexadecimal, "inf" and "nan", which
    // strtod would take.
    hours = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
#endif
}

std::string CheckHours(const std::string& text) {
    double hours = 0;
    // The lower bound is one minute: 0.017 hours is 1.02 minutes and passes, 0.016 is 0.96 and
    // does not.
    if (!ParseHours(text, hours) || !std::isfinite(hours) || hours <= 0 || hours > kMostHours ||
        hours * 60 < 1) {
        return "expected a number of hours of game time from one minute (0.017) to a year (8760)";
    }
    return "";
}

}  // namespace

// The options and callbacks keep references to `options`, so it must outlive the parsing.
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
        ->check(WholeNumber(1, kMostThreads, "1 to 1024"));
    balance->add_option("--out", options.out, "Folder for the CSV tables and the plots")
        ->check([](const std::string& text) { return text.empty() ? "must name a folder" : ""; })
        ->capture_default_str();
    auto notEmptyFile = [](const std::string& text) { return text.empty() ? "must name a file" : ""; };
    balance->add_option("--rules", options.rules, "Play with the numbers of this rules file (JSON or TOML)")
        ->check(CLI::Validator(notEmptyFile, "FILE"));
    balance
        ->add_option("--against", options.against,
                     "Play the same seeds under this rules file too and report the differences")
        ->check(CLI::Validator(notEmptyFile, "FILE"));
    balance
        ->add_option("--shard", options.shard,
                     "Play only the K-th of N equal parts of the seeds and write its partial results, "
                     "for `balance merge`")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ShardOf(text) ? "" : "must be K/N with 1 <= K <= N <= 100000, such as 2/8";
            },
            "K/N"));
    // Fallthrough lets an option of balance, such as --out, also be written after the word merge.
    CLI::App* merge =
        balance->add_subcommand("merge", "Combine the shards' folders into the report of all their seeds")
            ->fallthrough();
    merge->add_option("DIR", options.mergeFolders, "The --out folders of the shards")->required();
    // The parts say what they played; an option to play would be ignored.
    merge->callback([&options, balance] {
        // Counts what was given on the command line, so the default values of --hours and --seeds
        // do not trip this.
        for (const char* name : {"--hours", "--seeds", "--threads", "--rules", "--against", "--shard"}) {
            if (balance->count(name) > 0) {
                throw CLI::ValidationError(name, "is for playing; merge takes what the parts played");
            }
        }
        options.merge = true;
    });
    balance->callback([&options] { options.chosen = true; });
}

std::optional<Shard> ShardOf(const std::string& text) {
    const auto slash = text.find('/');
    // At most six digits on each side, enough for 100000, so stoul cannot overflow below.
    if (slash == std::string::npos || !IsDigits(text.substr(0, slash)) || !IsDigits(text.substr(slash + 1)) ||
        slash > 6 || text.size() - slash - 1 > 6) {
        return std::nullopt;
    }
    const Shard shard{static_cast<unsigned>(std::stoul(text.substr(0, slash))),
                      static_cast<unsigned>(std::stoul(text.substr(slash + 1)))};
    // A count of zero is refused too, since an index of at least 1 is above it; SeedsOfShard can
    // therefore divide by the count.
    if (shard.index < 1 || shard.index > shard.count || shard.count > kMostShards) {
        return std::nullopt;
    }
    return shard;
}

// The shards cover all seeds in order without overlap, and their sizes differ by at most one. Ten
// seeds in 4 shards give base 2 and larger 2, so sizes 3, 3, 2, 2; shard 3 starts at 2 * 2 + 2 =
// 6. With more shards than seeds, the last ones are empty.
std::vector<std::uint64_t> SeedsOfShard(const std::vector<std::uint64_t>& seeds, Shard shard) {
    const std::size_t base = seeds.size() / shard.count;
    const std::size_t larger = seeds.size() % shard.count;
    const std::size_t part = shard.index - 1;
    const std::size_t first = part * base + std::min(part, larger);
    const std::size_t size = base + (part < larger ? 1 : 0);
    return {seeds.begin() + static_cast<std::ptrdiff_t>(first),
            seeds.begin() + static_cast<std::ptrdiff_t>(first + size)};
}

// Both ends are included: "5-8" gives 5, 6, 7 and 8, and a single "7" is read as both ends. An
// empty list means the text was refused.
std::vector<std::uint64_t> SeedsOf(const std::string& range) {
    const auto dash = range.find('-');
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    const bool parsed = dash == std::string::npos
                            ? ParseSeed(range, first) && ParseSeed(range, last)
                            : ParseSeed(std::string_view(range).substr(0, dash), first) &&
                                  ParseSeed(std::string_view(range).substr(dash + 1), last);
    // The order matters: once last < first is ruled out, the unsigned subtraction cannot wrap. The
    // range holds last - first + 1 seeds, hence >= for the limit.
    if (!parsed || last < first || last - first >= kMostSeeds) {
        return {};
    }
    std::vector<std::uint64_t> seeds;
    // Leaves from inside the loop because a test of seed <= last would never fail when last is the
    // largest 64-bit number.
    for (std::uint64_t seed = first;; ++seed) {
        seeds.push_back(seed);
        if (seed == last) {
            break;
        }
    }
    return seeds;
}

}  // namespace app
