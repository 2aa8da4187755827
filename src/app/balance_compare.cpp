/*
 * Compares two sets of runs of the same seeds, measure by measure. BuildComparison pairs each
 * seed's values under A and B and hands the pairs to Compare, which takes the difference of the
 * medians and bootstraps an interval around it. The two formatters then turn the rows into a table
 * for reading or a CSV. Missing values stay in the pairs as empty optionals and are dropped only
 * when a median is taken.
 */
#include "app/balance_compare.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <random>

namespace app {

namespace {

constexpr int kResamples = 1000;
// The generator's own seed: any fixed number serves, so the intervals repeat.
constexpr std::uint64_t kBootstrapSeed = 20270104;

// Each seed's value of one measure under A and under B; either may be missing.
using Pairs = std::vector<std::pair<std::optional<double>, std::optional<double>>>;

std::optional<double> MedianOf(std::vector<double> values) {
    if (values.empty()) {
        return std::nullopt;
    }
    return SpreadOf(std::move(values)).Median;
}

// `picked` may name a seed several times, and each time counts. A missing value is left out of its
// own side only, so the two medians can rest on different numbers of seeds. Without a value on
// both sides there is no difference.
std::optional<double> MedianDifference(const Pairs& pairs, const std::vector<std::size_t>& picked) {
    std::vector<double> a;
    std::vector<double> b;
    for (std::size_t index : picked) {
        if (pairs[index].first) a.push_back(*pairs[index].first);
        if (pairs[index].second) b.push_back(*pairs[index].second);
    }
    const auto medianA = MedianOf(std::move(a));
    const auto medianB = MedianOf(std::move(b));
    if (!medianA || !medianB) {
        return std::nullopt;
    }
    return *medianB - *medianA;
}

// mt19937_64's output is fixed by the standard; the index is taken from it by
// our own arithmetic, since the standard's distributions differ between libraries.
std::size_t IndexBelow(std::mt19937_64& generator, std::size_t count) {
    // The high 64 bits of the 128-bit product always lie below `count`: an output of 2^63 with a
    // count of 10 gives 5.
    return static_cast<std::size_t>((static_cast<unsigned __int128>(generator()) * count) >> 64);
}

std::optional<ComparisonRow> Compare(const std::string& checkpoint, const std::string& measure,
                                     const Pairs& pairs) {
    std::vector<std::size_t> all(pairs.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    // The reported difference uses each seed once; resampling only gives the interval around it.
    const auto difference = MedianDifference(pairs, all);
    if (!difference) {
        return std::nullopt;
    }
    std::vector<double> a;
    std::vector<double> b;
    for (const auto& [left, right] : pairs) {
        if (left) a.push_back(*left);
        if (right) b.push_back(*right);
    }
    ComparisonRow row{checkpoint, measure, SpreadOf(a), SpreadOf(b), *difference, 0, 0, a.size(), b.size()};
    // Started afresh for every row, so a row's interval does not depend on which rows were
    // computed before it.
    std::mt19937_64 generator(kBootstrapSeed);
    std::vector<double> resampled;
    std::vector<std::size_t> picked(pairs.size());
    for (int round = 0; round < kResamples; ++round) {
        // Draws as many seeds as there are, with repeats. An index stands for a whole pair, which
        // keeps both sides of a seed together.
        for (std::size_t& index : picked) index = IndexBelow(generator, pairs.size());
        // A round that happens to draw no value for one side is skipped, so there may be fewer
        // results than rounds.
        if (auto value = MedianDifference(pairs, picked)) resampled.push_back(*value);
    }
    if (resampled.empty()) {
        row.Low = row.High = row.Difference;
        return row;
    }
    // The 5th and 95th percentiles of the resampled differences.
    row.Low = PercentileOf(resampled, 0.05);
    row.High = PercentileOf(resampled, 0.95);
    return row;
}

}  // namespace

std::vector<ComparisonRow> BuildComparison(const std::vector<SeedRun>& a, const std::vector<SeedRun>& b,
                                           int minutes) {
    std::vector<ComparisonRow> rows;
    // Pairs are formed by position, so lists of different lengths cannot be compared and give no
    // rows.
    if (a.empty() || a.size() != b.size()) {
        return rows;
    }
    for (const Checkpoint& checkpoint : CheckpointsFor(minutes)) {
        for (const Measure& measure : Measures()) {
            Pairs pairs;
            for (std::size_t seed = 0; seed < a.size(); ++seed) {
                pairs.emplace_back(ValueAt(measure, a[seed], checkpoint.Minutes),
                                   ValueAt(measure, b[seed], checkpoint.Minutes));
            }
            if (auto row = Compare(checkpoint.Label, measure.name, pairs)) rows.push_back(*row);
        }
    }
    // The first win is one value for the whole run, not one per checkpoint, so it gets a single
    // row under the last checkpoint's label.
    Pairs wins;
    for (std::size_t seed = 0; seed < a.size(); ++seed) {
        wins.emplace_back(a[seed].FirstBossWinMinutes, b[seed].FirstBossWinMinutes);
    }
    if (auto row = Compare(CheckpointsFor(minutes).back().Label, kFirstBossWinMeasure, wins)) {
        rows.push_back(*row);
    }
    return rows;
}

std::string FormatComparisonTable(const std::vector<ComparisonRow>& rows) {
    constexpr const char* kLine = "{:<10} {:<30} {:>10} {:>10} {:>10} {:>21} {:>9}\n";
    std::string table = fmt::format(kLine, "checkpoint", "measure", "A median", "B median", "B - A",
                                    "90 % interval", "seeds");
    for (const ComparisonRow& row : rows) {
        table +=
            fmt::format(kLine, row.Checkpoint, row.Measure, Number(row.A.Median), Number(row.B.Median),
                        Number(row.Difference), fmt::format("{} to {}", Number(row.Low), Number(row.High)),
                        fmt::format("{}/{}", row.SeedsA, row.SeedsB));
    }
    return table;
}

// Fields are written without quotes, so a checkpoint label or measure name must not contain a
// comma. The seed counts are of seeds that had a value, which can be fewer than were played.
std::string FormatComparisonCsv(const std::vector<ComparisonRow>& rows) {
    std::string csv =
        "checkpoint,measure,a p10,a median,a p90,b p10,b median,b p90,difference,low,high,a seeds,b seeds\n";
    for (const ComparisonRow& row : rows) {
        csv += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{}\n", row.Checkpoint, row.Measure,
                           Number(row.A.P10), Number(row.A.Median), Number(row.A.P90), Number(row.B.P10),
                           Number(row.B.Median), Number(row.B.P90), Number(row.Difference), Number(row.Low),
                           Number(row.High), row.SeedsA, row.SeedsB);
    }
    return csv;
}

}  // namespace app
