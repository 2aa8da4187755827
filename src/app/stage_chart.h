#pragma once

#include <cstddef>
#include <filesystem>

#include "app/stage_curves.h"

namespace app {

// The balance report's chart is drawn by PLplot in a module of its own, so
// that only `catball balance` maps PLplot. Its one entry point draws `curves`
// of `seedCount` seeds into `stem`.png and `stem`.svg, with the median and the
// band of a second rule set `against` when that is not null; false, with the
// reason on the error stream, when a file cannot be written.
using StageChartEntry = bool(const StageCurves* curves, const StageCurves* against, std::size_t seedCount,
                             const std::filesystem::path* stem);
inline constexpr const char* kStageChartEntryName = "catball_plot_stage";
inline constexpr const char* kStageChartModuleFile = "catball-plot.so";

}  // namespace app
