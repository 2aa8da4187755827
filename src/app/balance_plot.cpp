#include "app/balance_plot.h"

#include <plplot.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/balance_report.h"

namespace app {

namespace {

// PLplot's colour map 0 slots this plot uses, set to our own colours.
enum Colour : PLINT { kBackground = 0, kFrame = 1, kSeed = 2, kBand = 3, kMedian = 4 };

struct StageCurves {
    std::vector<PLFLT> hours;
    std::vector<std::vector<PLFLT>> seeds;
    std::vector<PLFLT> p10, median, p90;
    PLFLT highest = 1;
};

StageCurves CurvesOf(const std::vector<SeedRun>& runs) {
    StageCurves curves;
    std::size_t minutes = 0;
    for (const SeedRun& run : runs) {
        minutes = std::max(minutes, run.PerMinute.size());
    }
    for (std::size_t minute = 0; minute < minutes; ++minute) {
        std::vector<double> stages;
        for (const SeedRun& run : runs) {
            if (minute < run.PerMinute.size()) {
                stages.push_back(run.PerMinute[minute].Stage);
            }
        }
        const Spread spread = SpreadOf(stages);
        curves.hours.push_back(static_cast<PLFLT>(minute + 1) / 60.0);
        curves.p10.push_back(spread.P10);
        curves.median.push_back(spread.Median);
        curves.p90.push_back(spread.P90);
        curves.highest =
            std::max(curves.highest, static_cast<PLFLT>(*std::max_element(stages.begin(), stages.end())));
    }
    for (const SeedRun& run : runs) {
        std::vector<PLFLT> stages;
        for (const BalanceSample& sample : run.PerMinute) {
            stages.push_back(sample.Stage);
        }
        curves.seeds.push_back(std::move(stages));
    }
    return curves;
}

void Draw(const StageCurves& curves, std::size_t seedCount) {
    plcol0(kFrame);
    plenv(0, curves.hours.empty() ? 1 : curves.hours.back(), 0, curves.highest * 1.05, 0, 0);
    const std::string title = "Stage over game time, " + std::to_string(seedCount) + " seeds";
    pllab("game time (hours)", "stage level", title.c_str());
    plmtex("t", 0.6, 0.5, 0.5, "thick line: median; band: 10th to 90th percentile; thin lines: each seed");

    // The band first, so the seeds and the median are drawn over it.
    std::vector<PLFLT> bandX(curves.hours);
    std::vector<PLFLT> bandY(curves.p90);
    bandX.insert(bandX.end(), curves.hours.rbegin(), curves.hours.rend());
    bandY.insert(bandY.end(), curves.p10.rbegin(), curves.p10.rend());
    plcol0(kBand);
    if (!bandX.empty()) {
        plfill(static_cast<PLINT>(bandX.size()), bandX.data(), bandY.data());
    }
    plcol0(kSeed);
    plwidth(0.5);
    for (const auto& stages : curves.seeds) {
        plline(static_cast<PLINT>(stages.size()), const_cast<PLFLT*>(curves.hours.data()),
               const_cast<PLFLT*>(stages.data()));
    }
    plcol0(kMedian);
    plwidth(2.5);
    plline(static_cast<PLINT>(curves.median.size()), const_cast<PLFLT*>(curves.hours.data()),
           const_cast<PLFLT*>(curves.median.data()));
    plwidth(1);
}

bool PlotTo(const char* device, const std::filesystem::path& file, const StageCurves& curves,
            std::size_t seedCount) {
    std::FILE* probe = std::fopen(file.c_str(), "wb");
    if (probe == nullptr) {
        std::fprintf(stderr, "catball: cannot write the plot %s\n", file.c_str());
        return false;
    }
    std::fclose(probe);
    plsdev(device);
    plsfnam(file.c_str());
    plspage(0, 0, 1200, 800, 0, 0);
    plscol0(kBackground, 255, 255, 255);
    plscol0(kFrame, 40, 40, 40);
    plscol0(kSeed, 160, 170, 200);
    plscol0(kBand, 255, 214, 170);
    plscol0(kMedian, 220, 90, 40);
    plinit();
    Draw(curves, seedCount);
    plend();
    return true;
}

}  // namespace

bool PlotStageOverTime(const std::vector<SeedRun>& runs, const std::filesystem::path& stem) {
    const StageCurves curves = CurvesOf(runs);
    const bool png = PlotTo("pngcairo", std::filesystem::path(stem).concat(".png"), curves, runs.size());
    const bool svg = PlotTo("svg", std::filesystem::path(stem).concat(".svg"), curves, runs.size());
    return png && svg;
}

}  // namespace app
