#pragma once

#include <cstddef>
#include <filesystem>

#include "app/stage_curves.h"

namespace app {

// The balance report's chart is drawn by PLplot in a module of its own, so
// that only `catball balance` maps PLplot. Its one entry point draws `curves`
// of `seedCount` seeds into `stem`.png and `stem`.svg; false, with the reason
// on the error stream, when a file cannot be written.
using StageChartEntry = bool(const StageCurves* curves, std::size_t seedCount,
                             const std::filesystem::path* stem);
inline constexpr const char* kStageChartEntryName = "catball_plot_stage";
inline constexpr const char* kStageChartModuleFile = "catball-plot.so";

}  // namespace app
