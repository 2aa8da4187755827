/*
 * Boils the per-minute samples of many seeds down to rows of percentiles and prints those rows.
 * BuildReport walks the checkpoints, gathers one value per seed for each measure and hands them to
 * SpreadOf. FormatTable and FormatCsv share the number format, so both show the same figures.
 */
#include "app/balance_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The values must be sorted and not empty, since size() - 1 would wrap around at 0. With 8 values
// and a fraction of 0.1 the position is 0.7, so the result lies 70 % of the way from the first
// value to the second.
double PercentileOfSorted(const std::vector<double>& sorted, double fraction) {
    const double position = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    // Stays on the last index when `below` is already there, as with a single value.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double weight = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * weight;
}

struct Measure {
    const char* name;
    double (*read)(const BalanceSample&);
};

constexpr Measure kMeasures[] = {
    {"stage", [](const BalanceSample& s) { return static_cast<double>(s.Stage); }},
    {"gold", [](const BalanceSample& s) { return static_cast<double>(s.Gold); }},
    {"gems", [](const BalanceSample& s) { return static_cast<double>(s.Gems); }},
    {"bosses lost", [](const BalanceSample& s) { return static_cast<double>(s.BossesLost); }},
    {"hero falls", [](const BalanceSample& s) { return static_cast<double>(s.HeroFalls); }},
};

// Whole hours read as hours: 360 gives "6 h", while 90 stays "90 min".
std::string LabelOf(int minutes) {
    if (minutes % 60 == 0) {
        return fmt::format("{} h", minutes / 60);
    }
    return fmt::format("{} min", minutes);
}

std::string Number(double value) {
    if (std::fabs(value - std::round(value)) < 1e-9) {
        return fmt::format("{:.0f}", std::round(value));
    }
    return fmt::format("{:.1f}", value);
}

}  // namespace

// Takes its own copy, so sorting leaves the caller's order alone.
Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {PercentileOfSorted(values, 0.1), PercentileOfSorted(values, 0.5),
            PercentileOfSorted(values, 0.9)};
}

// A run of 90 minutes gives 10, 60 and 90; one of 60 gives 10 and 60, without a second 60 for its
// end.
std::vector<Checkpoint> CheckpointsFor(int minutes) {
    std::vector<Checkpoint> checkpoints;
    for (int at : {10, 60, 6 * 60, 24 * 60}) {
        if (at <= minutes) {
            checkpoints.push_back({at, LabelOf(at)});
        }
    }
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
                // Minute m is stored at index m - 1. A run that stopped before the checkpoint is
                // left out, which lowers the row's seed count.
                if (static_cast<int>(run.PerMinute.size()) >= checkpoint.Minutes) {
                    values.push_back(measure.read(run.PerMinute[checkpoint.Minutes - 1]));
                }
            }
            // SpreadOf cannot take an empty list, so a checkpoint no seed reached gives no row.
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
        rows.push_back({LabelOf(minutes), "first stage-10 boss win (min)", SpreadOf(wins), wins.size()});
    }
    return rows;
}

std::string FormatTable(const std::vector<ReportRow>& rows) {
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
        // Nothing is quoted here, so labels and measure names must stay free of commas.
        csv += fmt::format("{},{},{},{},{},{}\n", row.Checkpoint, row.Measure, Number(row.Values.P10),
                           Number(row.Values.Median), Number(row.Values.P90), row.Seeds);
    }
    return csv;
}

}  // namespace app
