#pragma once

#include <string>
#include <vector>

#include "app/balance_game.h"
#include "app/balance_report.h"

namespace app {

// One measure at one checkpoint under two rule sets played on the same seeds:
// each side's spread, and the difference of the medians (B minus A) with its
// 90 % confidence interval from a bootstrap over the seeds.
struct ComparisonRow {
    std::string Checkpoint;
    std::string Measure;
    Spread A;
    Spread B;
    double Difference = 0;
    double Low = 0;
    double High = 0;
    std::size_t SeedsA = 0;
    std::size_t SeedsB = 0;
};

// `a` and `b` hold the same seeds in the same order. The bootstrap draws
// seeds (both sides of a seed together) from a fixed generator, so the same
// runs always give the same intervals.
std::vector<ComparisonRow> BuildComparison(const std::vector<SeedRun>& a, const std::vector<SeedRun>& b,
                                           int minutes);

std::string FormatComparisonTable(const std::vector<ComparisonRow>& rows);
std::string FormatComparisonCsv(const std::vector<ComparisonRow>& rows);

}  // namespace app
