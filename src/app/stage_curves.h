#pragma once

#include <vector>

#include "app/balance_game.h"

namespace app {

// The stage of every seed over game time, minute by minute, with the median
// and the band from the 10th to the 90th percentile: what the chart draws.
// Plain numbers only, so the chart module needs nothing else of the program.
struct StageCurves {
    std::vector<double> hours;
    std::vector<std::vector<double>> seeds;
    std::vector<double> p10, median, p90;
    double highest = 1;
};

StageCurves stageCurvesOf(const std::vector<SeedRun>& runs);

}  // namespace app
