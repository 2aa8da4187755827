/*
 * Turns the per-minute samples of all runs into a spread for each minute and one curve for each
 * seed. The longest run sets the number of minutes.
 */
#include "app/stage_curves.h"

#include <algorithm>

#include "app/balance_report.h"

namespace app {

StageCurves stageCurvesOf(const std::vector<SeedRun>& runs) {
    StageCurves curves;
    std::size_t minutes = 0;
    for (const SeedRun& run : runs) {
        minutes = std::max(minutes, run.PerMinute.size());
    }
    for (std::size_t minute = 0; minute < minutes; ++minute) {
        std::vector<double> stages;
        for (const SeedRun& run : runs) {
            // Runs may differ in length: with 3 and 5 samples, the last two minutes use the longer
            // run alone.
            if (minute < run.PerMinute.size()) {
                stages.push_back(run.PerMinute[minute].Stage);
            }
        }
        const Spread spread = SpreadOf(stages);
        // Index 0 stands for the end of the first minute, so index 59 gives 1.0 hour.
        curves.hours.push_back(static_cast<double>(minute + 1) / 60.0);
        curves.p10.push_back(spread.P10);
        curves.median.push_back(spread.Median);
        curves.p90.push_back(spread.P90);
        // stages is not empty here, since the longest run reaches every minute of the loop.
        curves.highest = std::max(curves.highest, *std::max_element(stages.begin(), stages.end()));
    }
    for (const SeedRun& run : runs) {
        std::vector<double> stages;
        for (const BalanceSample& sample : run.PerMinute) {
            stages.push_back(sample.Stage);
        }
        curves.seeds.push_back(std::move(stages));
    }
    return curves;
}

}  // namespace app
