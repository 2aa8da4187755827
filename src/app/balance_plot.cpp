/*
 * Fetches the drawing function from the chart module once, in open(); each plot() then turns the
 * runs into curves and passes them by address.
 */
#include "app/balance_plot.h"

#include "app/program_module.h"

namespace app {

StagePlotter StagePlotter::open() {
    return StagePlotter(ProgramModule::open(kStageChartModuleFile, "chart module")
                            .function<StageChartEntry>(kStageChartEntryName));
}

bool StagePlotter::plot(const std::vector<SeedRun>& runs, const std::filesystem::path& stem) const {
    const StageCurves curves = stageCurvesOf(runs);
    return entry_(&curves, runs.size(), &stem);
}

}  // namespace app
