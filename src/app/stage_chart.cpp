// The chart module: the stage over game time drawn with PLplot.
#include "app/stage_chart.h"

#include <plplot.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>

namespace app {

namespace {

// PLplot can be built with a single-precision PLFLT. The vectors' storage is passed by pointer
// without conversion, so the element types have to match.
static_assert(std::is_same_v<PLFLT, double>, "the curves are handed over as doubles");

// PLplot's colour map 0 slots this plot uses, set to our own colours.
enum Colour : PLINT {
    kBackground = 0,
    kFrame = 1,
    kSeed = 2,
    kBand = 3,
    kMedian = 4,
    kAgainstBand = 5,
    kAgainstMedian = 6
};

// Traces one outline, forward along p90 and back along p10. Hours 0 and 1 give x values 0, 1, 1, 0
// with p90[0], p90[1], p10[1], p10[0]. Without the reversal the outline would cross itself. Only
// the length of bandX is passed, so p10 and p90 must be as long as hours.
void DrawBand(const StageCurves& curves, Colour colour) {
    std::vector<PLFLT> bandX(curves.hours);
    std::vector<PLFLT> bandY(curves.p90);
    bandX.insert(bandX.end(), curves.hours.rbegin(), curves.hours.rend());
    bandY.insert(bandY.end(), curves.p10.rbegin(), curves.p10.rend());
    plcol0(colour);
    if (!bandX.empty()) {
        plfill(static_cast<PLINT>(bandX.size()), bandX.data(), bandY.data());
    }
}

void DrawMedian(const StageCurves& curves, Colour colour) {
    plcol0(colour);
    plwidth(2.5);
    plline(static_cast<PLINT>(curves.median.size()), const_cast<PLFLT*>(curves.hours.data()),
           const_cast<PLFLT*>(curves.median.data()));
    // The pen width stays set in PLplot, so it is put back for whatever is drawn next.
    plwidth(1);
}

void Draw(const StageCurves& curves, const StageCurves* against, std::size_t seedCount) {
    plcol0(kFrame);
    // Without any hours the axis still runs to 1, because plenv needs a range that is not empty.
    double longest = curves.hours.empty() ? 1 : curves.hours.back();
    double highest = curves.highest;
    if (against != nullptr) {
        longest = std::max(longest, against->hours.empty() ? 1 : against->hours.back());
        highest = std::max(highest, against->highest);
    }
    // The axes cover both rule sets, with 5 percent of headroom: a highest stage of 20 gives an
    // axis up to 21.
    plenv(0, longest, 0, highest * 1.05, 0, 0);
    const std::string title = "Stage over game time, " + std::to_string(seedCount) + " seeds";
    pllab("game time (hours)", "stage level", title.c_str());
    plmtex("t", 0.6, 0.5, 0.5,
           against == nullptr
               ? "thick line: median; band: 10th to 90th percentile; thin lines: each seed"
               : "orange: rules A, blue: rules B; thick lines: medians; bands: 10th to 90th percentile");

    // The bands first, so the seeds and the medians are drawn over them.
    DrawBand(curves, kBand);
    // A comparison leaves out the thin seed lines and draws both bands before either median.
    if (against != nullptr) {
        DrawBand(*against, kAgainstBand);
        DrawMedian(*against, kAgainstMedian);
        DrawMedian(curves, kMedian);
        return;
    }
    plcol0(kSeed);
    plwidth(0.5);
    for (const auto& stages : curves.seeds) {
        plline(static_cast<PLINT>(stages.size()), const_cast<PLFLT*>(curves.hours.data()),
               const_cast<PLFLT*>(stages.data()));
    }
    DrawMedian(curves, kMedian);
}

bool PlotTo(const char* device, const std::filesystem::path& file, const StageCurves& curves,
            const StageCurves* against, std::size_t seedCount) {
    // Opening the file first creates or empties it, so a path that cannot be written is reported
    // here, before PLplot starts.
    std::FILE* probe = std::fopen(file.c_str(), "wb");
    if (probe == nullptr) {
        std::fprintf(stderr, "catball: cannot write the plot %s\n", file.c_str());
        return false;
    }
    std::fclose(probe);
    // The device, file name and page size must be set before plinit to take effect; plend then
    // finishes the file and ends the PLplot session, so the next format starts afresh.
    plsdev(device);
    plsfnam(file.c_str());
    plspage(0, 0, 1200, 800, 0, 0);
    plscol0(kBackground, 255, 255, 255);
    plscol0(kFrame, 40, 40, 40);
    plscol0(kSeed, 160, 170, 200);
    plscol0a(kBand, 255, 190, 130, against == nullptr ? 1.0 : 0.6);
    plscol0(kMedian, 220, 90, 40);
    // Half see-through, so either band shows where the other lies over it.
    plscol0a(kAgainstBand, 120, 160, 230, 0.45);
    plscol0(kAgainstMedian, 40, 90, 200);
    plinit();
    Draw(curves, against, seedCount);
    plend();
    return true;
}

}  // namespace

}  // namespace app

extern "C" bool catball_plot_stage(const app::StageCurves* curves, const app::StageCurves* against,
                                   std::size_t seedCount, const std::filesystem::path* stem) {
    // concat keeps dots in the stem: run.v2 becomes run.v2.png. Both files are tried before the
    // results are combined, so a failed PNG does not prevent the SVG.
    const bool png =
        app::PlotTo("pngcairo", std::filesystem::path(*stem).concat(".png"), *curves, against, seedCount);
    const bool svg =
        app::PlotTo("svg", std::filesystem::path(*stem).concat(".svg"), *curves, against, seedCount);
    return png && svg;
}
