/*
 * Turns finished seeds into stage curves and passes them to a drawing function found in a
 * separately loaded chart module, which open() must fetch first.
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
    // Null stands where the two-set overload passes the curves of its second set.
    return entry_(&curves, nullptr, runs.size(), &stem);
}

bool StagePlotter::plot(const std::vector<SeedRun>& a, const std::vector<SeedRun>& b,
                        const std::filesystem::path& stem) const {
    const StageCurves curvesA = stageCurvesOf(a);
    const StageCurves curvesB = stageCurvesOf(b);
    return entry_(&curvesA, &curvesB, a.size(), &stem);
}

}  // namespace app
