#pragma once

#include <filesystem>
#include <vector>

#include "app/balance_game.h"
#include "app/stage_chart.h"

namespace app {

// Draws every seed's stage over game time through the chart module. Opened
// before the seeds are played, so a missing module is told at once rather
// than after hours of play.
class StagePlotter {
  public:
    // Throws ModuleError when the chart module is missing or does not load.
    static StagePlotter open();

    // Draws the stage of every run, with the median and the 10-90 % band, into
    // `stem`.png and `stem`.svg. Returns false, with the reason on the error
    // stream, when a file cannot be written.
    bool plot(const std::vector<SeedRun>& runs, const std::filesystem::path& stem) const;
    // Both rule sets' medians and bands, A's in the colours of the plot above.
    bool plot(const std::vector<SeedRun>& a, const std::vector<SeedRun>& b,
              const std::filesystem::path& stem) const;

  private:
    explicit StagePlotter(StageChartEntry* entry) : entry_(entry) {}

    StageChartEntry* entry_;
};

}  // namespace app
