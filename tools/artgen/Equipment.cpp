/*
 * Draws the icons for four equipment types, each with an empty slot under value 0 and a finished
 * icon for values 1 to 17. Icon splits a value into a star grade, which picks the tile and gem
 * colours, and a step within that grade, which picks the metal. Both it and EmptySlot leave the
 * shape to Piece, so a slot's outline matches the item that fills it.
 */
#include <array>
#include <string>

#include "Parts.h"
#include "Sink.h"

namespace artgen {

namespace {

// The star grade of an equipment value: values 1-2 one star, 3-5 two, and so on up to 15-17 six.
int Stars(int value) { return value <= 2 ? 1 : (value - 3) / 3 + 2; }
// Zero-based position within the grade. Value 10 has 7 / 3 + 2 = 4 stars and step 7 % 3 = 1, so it
// takes the fourth tile and gem and the second metal. The first grade has two steps, so one-star
// items never use the third metal. Values must stay within 1 to 17: 0 gives step -1 and 18 gives
// seven stars, both outside the tables.
int StepInGrade(int value) { return value <= 2 ? value - 1 : (value - 3) % 3; }

constexpr std::array<const char*, 6> kGradeTiles = {"#dcd8d0", "#a8e08a", "#8ac8f5",
                                                    "#c8a0f5", "#ffc070", "#ff8fb0"};
constexpr std::array<const char*, 3> kMetals = {"#e3a574", "#dfe4ee", "#ffd34d"};
constexpr std::array<const char*, 6> kGems = {"#9a9a9a", "#4ac45a", "#3a8af2",
                                              "#9a4af2", "#f28a1a", "#f23a6a"};

// A ghost is the pale outline an empty slot shows.
void Piece(Svg& svg, int type, const std::string& metal, const std::string& gem, bool ghost) {
    // Drops the requested colour for a ghost, so the shapes below need no ghost case of their own
    // unless they are bare strokes or the paw.
    auto fill = [ghost](const std::string& colour) {
        return ghost ? Paint{"#d6cabc", "#c4b6a6", kLine, 1.0f} : Inked(colour);
    };
    switch (type) {
        case 0:  // a helmet with cat ears
            svg.path("M30,60 L34,34 L50,46 Z M98,60 L94,34 L78,46 Z", fill(metal));
            svg.path("M26,94 Q26,44 64,44 Q102,44 102,94 Z", fill(metal));
            svg.rect(24, 88, 80, 14, 7, fill(Shade(metal, -0.2f)));
            svg.circle(64, 66, 8, fill(gem));
            return;
        case 1:  // a sword, point up and to the right
            svg.path("M46,82 L92,36 L102,26 L96,44 L54,90 Z", fill("#f0f4fa"));
            svg.path("M36,72 L56,92 L50,98 L30,78 Z", fill(metal));
            svg.path("M44,86 L30,100 L24,94 L38,80 Z", fill(Shade(metal, -0.3f)));
            svg.circle(25, 101, 7, fill(gem));
            return;
        case 2:  // a vest with a paw on the chest
            svg.path("M36,34 L52,30 Q64,42 76,30 L92,34 L104,56 L92,62 L92,100 L36,100 L36,62 L24,56 Z",
                     fill(metal));
            // PawPrint takes its colour directly and would bypass the ghost paint.
            if (!ghost) {
                PawPrint(svg, 64, 72, 30, gem);
            }
            return;
        default:  // a charm on a cord
            svg.path("M40,22 Q64,58 88,22", ghost ? Stroked("#c4b6a6", 4) : Stroked(kInk, 4));
            svg.circle(64, 74, 28, fill(metal));
            svg.line(38, 74, 90, 74, ghost ? Stroked("#c4b6a6", 3) : Stroked(kInk, 3));
            svg.circle(64, 74, 9, fill(gem));
            return;
    }
}

Svg Icon(int type, int value) {
    const int stars = Stars(value);
    Svg svg;
    const std::string tile = kGradeTiles[static_cast<std::size_t>(stars - 1)];
    svg.verticalGradient("tile", Shade(tile, 0.45f), tile);
    svg.rect(4, 4, 120, 120, 20, Inked("url(#tile)", 4));
    if (stars == 6) {
        Sparkle(svg, 108, 40, 8, "#ffffff");
        Sparkle(svg, 18, 66, 6, "#ffffff");
    }
    Piece(svg, type, kMetals[static_cast<std::size_t>(StepInGrade(value))],
          kGems[static_cast<std::size_t>(stars - 1)], false);
    // The grade reads at a glance: a row of stars along the bottom.
    const float width = 16.0f;
    // Centres the row on x = 64. Six stars start at 24 and end at 104, on a plate from 12 to 116;
    // a single star sits at 64 on a plate 24 wide.
    const float left = 64 - (stars - 1) * width / 2;
    svg.rect(left - 12, 104, (stars - 1) * width + 24, 18, 9, Filled("#ffffff", 0.75f));
    for (int i = 0; i < stars; ++i) {
        svg.star(left + i * width, 113, 8, 5, 0.45f, Inked("#ffd23a", 2));
    }
    return svg;
}

Svg EmptySlot(int type) {
    Svg svg;
    svg.rect(4, 4, 120, 120, 20, Filled("#efe8df"));
    svg.raw(
        R"(<rect x="6" y="6" width="116" height="116" rx="18" fill="none" stroke="#b8a89a" stroke-width="4" stroke-dasharray="10,8"/>)");
    Piece(svg, type, "", "", true);
    return svg;
}

}  // namespace

void AddEquipment(Sink& sink) {
    for (int type = 0; type < 4; ++type) {
        sink.put(fmt::format("EquipIcon/{}/0", type), EmptySlot(type));
        for (int value = 1; value <= 17; ++value) {
            sink.put(fmt::format("EquipIcon/{}/{}", type, value), Icon(type, value));
        }
    }
}

}  // namespace artgen
