/*
 * Condenses the per-minute samples of many seeds into percentiles and writes them as text. One
 * table of measures drives both outputs: BuildReport collects the values at each checkpoint
 * through ValueAt and reduces them with SpreadOf, while FormatSeedsCsv writes them seed by seed. A
 * missing value travels as an empty optional, so it stays out of the percentiles and leaves an
 * empty cell in the per-seed CSV.
 */
#include "app/balance_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Needs sorted, non-empty input, since size() - 1 wraps around on an empty vector. With 8 values
// and fraction 0.9 the position is 6.3, so the result lies 0.3 of the way from the 7th value to
// the 8th.
double PercentileOfSorted(const std::vector<double>& sorted, double fraction) {
    const double position = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // Without the cap a single value, or fraction 1, would read past the end.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * weight;
}

double Whole(std::int64_t value) { return static_cast<double>(value); }

// The order here is the order of the CSV columns and of the rows within a checkpoint. Called
// through ValueAt, a reader gets at least minute 1, so the divisions by minutes meet no zero.
constexpr Measure kMeasures[] = {
    {"stage", [](const BalanceSample& s, int) -> std::optional<double> { return s.Stage; }},
    {"gold", [](const BalanceSample& s, int) -> std::optional<double> { return Whole(s.Gold); }},
    {"gems", [](const BalanceSample& s, int) -> std::optional<double> { return s.Gems; }},
    {"bosses lost", [](const BalanceSample& s, int) -> std::optional<double> { return Whole(s.BossesLost); }},
    {"hero falls", [](const BalanceSample& s, int) -> std::optional<double> { return Whole(s.HeroFalls); }},
    // A seed that has not fallen yet has no time between falls; the seed count says how many have.
    {"seconds between falls",
     [](const BalanceSample& s, int minutes) -> std::optional<double> {
         if (s.HeroFalls == 0) return std::nullopt;
         return minutes * 60.0 / Whole(s.HeroFalls);
     }},
    {"loading screens (s)",
     [](const BalanceSample& s, int) -> std::optional<double> {
         return Whole(s.LoadingFrames) / kBalanceFramesPerSecond;
     }},
    {"gold per minute",
     [](const BalanceSample& s, int minutes) -> std::optional<double> {
         return Whole(s.GoldEarned) / minutes;
     }},
    {"gems per minute",
     [](const BalanceSample& s, int minutes) -> std::optional<double> {
         return Whole(s.GemsEarned) / minutes;
     }},
};

std::string LabelOf(int minutes) {
    if (minutes % 60 == 0) {
        return fmt::format("{} h", minutes / 60);
    }
    return fmt::format("{} min", minutes);
}

}  // namespace

std::span<const Measure> Measures() { return kMeasures; }

std::optional<double> ValueAt(const Measure& measure, const SeedRun& run, int minutes) {
    // A run shorter than the checkpoint has no sample for it. The first sample belongs to minute
    // 1, hence the index minutes - 1 below.
    if (minutes < 1 || static_cast<int>(run.PerMinute.size()) < minutes) {
        return std::nullopt;
    }
    return measure.read(run.PerMinute[minutes - 1], minutes);
}

// Text is joined without quoting, so neither `rules` nor a measure name may contain a comma.
std::string FormatSeedsCsv(const std::vector<SeedRun>& runs, int minutes, const std::string& rules) {
    std::string csv = "rules,seed,checkpoint";
    for (const Measure& measure : kMeasures) {
        csv += fmt::format(",{}", measure.name);
    }
    csv += fmt::format(",{}\n", kFirstBossWinMeasure);
    for (const SeedRun& run : runs) {
        for (const Checkpoint& checkpoint : CheckpointsFor(minutes)) {
            csv += fmt::format("{},{},{}", rules, run.Seed, checkpoint.Label);
            for (const Measure& measure : kMeasures) {
                const auto value = ValueAt(measure, run, checkpoint.Minutes);
                // The comma is written even without a value, which keeps the later columns in
                // place.
                csv += value ? "," + Number(*value) : std::string(",");
            }
            // Won by this checkpoint, or not (yet).
            const bool won = run.FirstBossWinMinutes && *run.FirstBossWinMinutes <= checkpoint.Minutes;
            // A win at minute 75.5 leaves the 1 h cell empty and fills the 6 h one.
            csv += won ? "," + Number(*run.FirstBossWinMinutes) + "\n" : std::string(",\n");
        }
    }
    return csv;
}

std::string Number(double value) {
    if (std::fabs(value - std::round(value)) < 1e-9) {
        return fmt::format("{:.0f}", std::round(value));
    }
    // -55.95 rounds to a whole number too, and is written as one.
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    // -0.04 is formatted as -0.0 and cut to -0, which loses its sign here.
    return text == "-0" ? "0" : text;
}

double PercentileOf(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return PercentileOfSorted(values, fraction);
}

// Sorts once for all three percentiles; working on a copy leaves the caller's order alone.
Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {PercentileOfSorted(values, 0.1), PercentileOfSorted(values, 0.5),
            PercentileOfSorted(values, 0.9)};
}

std::vector<Checkpoint> CheckpointsFor(int minutes) {
    std::vector<Checkpoint> checkpoints;
    for (int at : {10, 60, 6 * 60, 24 * 60}) {
        if (at <= minutes) {
            checkpoints.push_back({at, LabelOf(at)});
        }
    }
    // The list ascends, so comparing with its last entry is enough to avoid a duplicate: 60
    // minutes adds nothing, 480 adds "8 h" after "6 h", and 5 gives "5 min" alone.
    if (minutes > 0 && (checkpoints.empty() || checkpoints.back().Minutes != minutes)) {
        checkpoints.push_back({minutes, LabelOf(minutes)});
    }
    return checkpoints;
}

std::vector<ReportRow> BuildReport(const std::vector<SeedRun>& runs, int minutes) {
    std::vector<ReportRow> rows;
    if (runs.empty()) {
        return rows;
    }
    for (const Checkpoint& checkpoint : CheckpointsFor(minutes)) {
        for (const Measure& measure : kMeasures) {
            std::vector<double> values;
            for (const SeedRun& run : runs) {
                if (auto value = ValueAt(measure, run, checkpoint.Minutes)) {
                    values.push_back(*value);
                }
            }
            // SpreadOf needs at least one value, so a measure that no seed has yet gets no row.
            if (!values.empty()) {
                rows.push_back({checkpoint.Label, measure.name, SpreadOf(values), values.size()});
            }
        }
    }
    std::vector<double> wins;
    for (const SeedRun& run : runs) {
        if (run.FirstBossWinMinutes) {
            wins.push_back(*run.FirstBossWinMinutes);
        }
    }
    // Seeds that never beat it are left out; the seed count says how many did.
    if (!wins.empty()) {
        // One row for the whole run, labelled with its end rather than repeated at each
        // checkpoint.
        rows.push_back({LabelOf(minutes), kFirstBossWinMeasure, SpreadOf(wins), wins.size()});
    }
    return rows;
}

std::string FormatTable(const std::vector<ReportRow>& rows) {
    // The widths must match those of the rows below. The longest measure name has 29 characters
    // and just fits its column of 30.
    std::string table = fmt::format("{:<10} {:<30} {:>12} {:>12} {:>12} {:>6}\n", "checkpoint", "measure",
                                    "p10", "median", "p90", "seeds");
    for (const ReportRow& row : rows) {
        table +=
            fmt::format("{:<10} {:<30} {:>12} {:>12} {:>12} {:>6}\n", row.Checkpoint, row.Measure,
                        Number(row.Values.P10), Number(row.Values.Median), Number(row.Values.P90), row.Seeds);
    }
    return table;
}

std::string FormatCsv(const std::vector<ReportRow>& rows) {
    std::string csv = "checkpoint,measure,p10,median,p90,seeds\n";
    for (const ReportRow& row : rows) {
        csv += fmt::format("{},{},{},{},{},{}\n", row.Checkpoint, row.Measure, Number(row.Values.P10),
                           Number(row.Values.Median), Number(row.Values.P90), row.Seeds);
    }
    return csv;
}

}  // namespace app
