#pragma once

#include <filesystem>
#include <vector>

#include "app/balance_game.h"

namespace app {

// Draws every seed's stage over game time, with the median and the band from
// the 10th to the 90th percentile, into `stem`.png and `stem`.svg. Returns
// false, with the reason on the error stream, when a file cannot be written.
bool PlotStageOverTime(const std::vector<SeedRun>& runs, const std::filesystem::path& stem);

}  // namespace app
