#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/balance_game.h"

namespace app {

// The 10th percentile, the median and the 90th percentile of some values.
struct Spread {
    double P10 = 0;
    double Median = 0;
    double P90 = 0;
};

// Percentiles by linear interpolation between the sorted values (so the median
// of an even count is the mean of the middle two). Needs at least one value.
Spread SpreadOf(std::vector<double> values);
double PercentileOf(std::vector<double> values, double fraction);

// What the report measures of a seed at a checkpoint: nothing when the seed
// has no such value yet (no fall, say).
struct Measure {
    const char* name;
    std::optional<double> (*read)(const BalanceSample& atCheckpoint, int minutes);
};
std::span<const Measure> Measures();
std::optional<double> ValueAt(const Measure& measure, const SeedRun& run, int minutes);
inline constexpr const char* kFirstBossWinMeasure = "first stage-10 boss win (min)";

// Numbers as the tables write them: whole numbers bare, others to one decimal.
std::string Number(double value);

// A moment of game time the report looks at.
struct Checkpoint {
    int Minutes = 0;
    std::string Label;
};

// 10 minutes, 1, 6 and 24 hours as far as the run goes, and its end when that
// is none of them.
std::vector<Checkpoint> CheckpointsFor(int minutes);

// One row of the report: a measure at a checkpoint across the seeds that have it.
struct ReportRow {
    std::string Checkpoint;
    std::string Measure;
    Spread Values;
    std::size_t Seeds = 0;
};

std::vector<ReportRow> BuildReport(const std::vector<SeedRun>& runs, int minutes);

// The rows as an aligned table for the terminal, and as CSV with a header line.
std::string FormatTable(const std::vector<ReportRow>& rows);
std::string FormatCsv(const std::vector<ReportRow>& rows);

// Every seed's values at every checkpoint, one line each, under `rules` (a
// name for the rule set: "A" or "B").
std::string FormatSeedsCsv(const std::vector<SeedRun>& runs, int minutes, const std::string& rules);

}  // namespace app
