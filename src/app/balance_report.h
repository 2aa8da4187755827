#pragma once

#include <filesystem>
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

}  // namespace app
