/*
 * Draws a ground tile and four props for each arena, then the skies and the effect pictures, and
 * puts them all in the sink. A table row supplies an arena's colours and floor kind; the builders
 * read the row, and the floor kind also changes some props. Random-looking marks come from a small
 * generator with a fixed seed, created anew for each picture that needs it, so one picture's draws
 * never disturb another's. Within a picture the sequence of draws matters, as each one moves the
 * state on.
 */
#include <array>
#include <cstdint>
#include <string>

#include "Parts.h"
#include "Sink.h"

namespace artgen {

namespace {

// Besides choosing the marks in FloorMarks, the kind affects props: Snow puts white caps on trees
// and rocks, Planks gives crates a fixed wood colour, and Sand is part of the test for the cactus.
enum class Floor { Grass, Gravel, Planks, Tiles, Sand, Snow, Cobbles, Water };

// How each arena's ground and props look; the order is the order of the arenas in the scenes.
struct Theme {
    // Read only by Tree, to recognise the desert; picture paths use the row's index instead.
    const char* name;
    const char* ground;
    const char* path;     // the lane the hero and the enemies meet on
    const char* foliage;  // tree crowns
    const char* accent;   // flowers, inlays, puddles
    Floor floor;
};

// The row index becomes the number in "Arena/i/" and also feeds the ground's seed. Inserting or
// moving a row therefore renames the pictures after it and rearranges their scattered marks as
// well.
constexpr std::array<Theme, 17> kThemes{{
    {"Meadow", "#8fd46a", "#e8d4a0", "#5ab84a", "#ff9ac0", Floor::Grass},
    {"Quarry", "#c8b8a0", "#e0d4c0", "#8aa868", "#8a7a68", Floor::Gravel},
    {"Harbour", "#b8a080", "#d8c0a0", "#6ab08a", "#5ab0e8", Floor::Planks},
    {"Ruins", "#d8cca8", "#ece0c0", "#7ab060", "#a89878", Floor::Tiles},
    {"Orchard", "#a0d878", "#e8d4a0", "#6ac050", "#ff5a5a", Floor::Grass},
    {"Canyon", "#e8a070", "#f4c898", "#b0a050", "#c87048", Floor::Sand},
    {"Market", "#d8b890", "#f0dcc0", "#7ac070", "#ff8a5a", Floor::Cobbles},
    {"Temple", "#e0d0b0", "#f4e8c8", "#70b070", "#f5c542", Floor::Tiles},
    {"Forest", "#5aa850", "#a8906a", "#3a8a40", "#ffd0e0", Floor::Grass},
    {"Camp", "#b8c888", "#d8b888", "#5aa050", "#ff8a3a", Floor::Gravel},
    {"Desert", "#f4d48a", "#fae6b0", "#7ac060", "#e8a850", Floor::Sand},
    {"Snowfield", "#eef4fa", "#d8e4f0", "#5a9a7a", "#a8d0f0", Floor::Snow},
    {"Colosseum", "#e8c890", "#f4dcae", "#70a860", "#c86848", Floor::Sand},
    {"Swamp", "#7a9a5a", "#9a8a5a", "#4a7a3a", "#5a8a8a", Floor::Water},
    {"Workshop", "#c8966a", "#dcb088", "#6aa860", "#8a9ab0", Floor::Planks},
    {"Cliffside", "#98cc70", "#d8c8a0", "#58a048", "#a8a8b0", Floor::Grass},
    {"Courtyard", "#d0d0d8", "#ecece8", "#68b068", "#ff9ac0", Floor::Cobbles},
}};

// A fixed little generator, so every run writes the same files.
// A call's arguments are evaluated in the compiler's order, so each draw is
// taken into its own variable first: the pictures must not depend on the
// compiler. The order kept is the one the committed pictures were made in.
struct Scatter {
    std::uint32_t state;
    // Steps a linear congruential generator; the unsigned arithmetic wraps at 32 bits by design.
    // The low 8 bits, the least random ones, are dropped, and the remaining 24 fit a float
    // exactly. Dividing by 2^24 gives a share from 0 to just under 1, so a state whose upper bits
    // are half of 2^24 lands midway between low and high.
    float next(float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// The generator comes by reference because Ground goes on drawing from it afterwards. One more
// draw in a case here would also move the pebbles on that arena's lane.
void FloorMarks(Svg& svg, const Theme& theme, Scatter& scatter) {
    const std::string dark = Shade(theme.ground, -0.12f);
    const std::string light = Shade(theme.ground, 0.25f);
    switch (theme.floor) {
        case Floor::Grass:
            for (int i = 0; i < 40; ++i) {
                // Declarators separated by commas are initialised from left to right, so x is
                // drawn before y on every compiler. Other cases draw y first; swapping the names
                // changes the picture.
                const float x = scatter.next(6, 250), y = scatter.next(6, 250);
                svg.path(fmt::format("M{:.1f},{:.1f} l3,-7 l3,7 l3,-5", x, y), Stroked(dark, 2));
            }
            for (int i = 0; i < 14; ++i) {
                const float x = scatter.next(10, 246), y = scatter.next(10, 246);
                svg.circle(x, y, 4, Filled(theme.accent));
                svg.circle(x, y, 1.6f, Filled("#fff4a0"));
            }
            return;
        case Floor::Gravel:
            for (int i = 0; i < 60; ++i) {
                // Four draws per stone, in the order height, width, y, x. Odd stones are dark and
                // even ones light.
                const float ry = scatter.next(2, 4), rx = scatter.next(2, 6);
                const float y = scatter.next(4, 252), x = scatter.next(4, 252);
                svg.ellipse(x, y, rx, ry, Filled(i % 2 ? dark : light));
            }
            return;
        case Floor::Planks:
            for (int row = 0; row < 8; ++row) {
                svg.line(0, row * 32.0f, 256, row * 32.0f, Stroked(dark, 3));
                // One seam per row splits it into two boards at a random place. Eight rows of 32
                // fill the 256 high tile.
                const float seam = scatter.next(20, 230);
                svg.line(seam, row * 32.0f, seam, row * 32.0f + 32, Stroked(dark, 3));
                // A draw may stay inside the call here, since it is the only one among the
                // arguments and their order cannot matter.
                svg.circle(scatter.next(10, 246), row * 32.0f + 16, 2, Filled(dark));
            }
            return;
        case Floor::Tiles:
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                    // A 58 wide tile in a 64 wide cell leaves 3 on each side, so the gap is 6
                    // between neighbours and also across the edge where two copies of the picture
                    // meet.
                    svg.rect(column * 64.0f + 3, row * 64.0f + 3, 58, 58, 6,
                             Paint{(row + column) % 2 ? light : theme.ground, dark, 2, 1.0f});
                }
            }
            for (int i = 0; i < 6; ++i) {
                const float y = scatter.next(20, 236), x = scatter.next(20, 236);
                svg.star(x, y, 5, 4, 0.4f, Filled(theme.accent, 0.8f));
            }
            return;
        case Floor::Sand:
            for (int i = 0; i < 12; ++i) {
                const float y = scatter.next(8, 248), x = scatter.next(0, 160);
                // The wave is 80 wide: q draws a 40 wide rise and t mirrors it into a dip.
                // Starting at x 160 at most, it ends by 240, within the tile.
                svg.path(fmt::format("M{:.1f},{:.1f} q20,-6 40,0 t40,0", x, y), Stroked(dark, 2.5f));
            }
            for (int i = 0; i < 8; ++i) {
                const float y = scatter.next(8, 248), x = scatter.next(8, 248);
                svg.circle(x, y, 3, Filled(theme.accent));
            }
            return;
        case Floor::Snow:
            for (int i = 0; i < 10; ++i) {
                const float x = scatter.next(10, 240), y = scatter.next(10, 240);
                PawPrint(svg, x, y, 10, "#c8d8e8");
            }
            for (int i = 0; i < 20; ++i) {
                const float y = scatter.next(4, 252), x = scatter.next(4, 252);
                svg.circle(x, y, 2, Filled("#ffffff"));
            }
            return;
        case Floor::Cobbles:
            for (int row = 0; row < 10; ++row) {
                for (int column = 0; column < 10; ++column) {
                    // Odd rows shift by 13, half the 26 spacing, so stones sit between those of
                    // the row above. Every fourth stone is light: columns 0, 4 and 8 in row 0,
                    // then 1, 5 and 9 in row 1.
                    svg.ellipse(column * 26.0f + (row % 2) * 13 + 6, row * 26.0f + 12, 11, 10,
                                Paint{(row * 3 + column) % 4 == 0 ? light : theme.ground, dark, 2, 1.0f});
                }
            }
            return;
        case Floor::Water:
            for (int i = 0; i < 7; ++i) {
                const float x = scatter.next(20, 236), y = scatter.next(20, 236);
                const float ry = scatter.next(8, 14), rx = scatter.next(14, 26);
                svg.ellipse(x, y, rx, ry, Filled(theme.accent, 0.8f));
                svg.circle(x + 6, y - 2, 5, Filled("#8ad06a"));
            }
            return;
    }
}

// Seen from above: the ground of one arena, tiled by the window over the floor.
Svg Ground(const Theme& theme, int index) {
    Svg svg(256, 256);
    svg.rect(0, 0, 256, 256, 0, Filled(theme.ground));
    // Each arena gets its own seed, so two grass floors do not share a layout. Index 2 gives 2 *
    // 7919 + 17 = 15855.
    Scatter scatter{static_cast<std::uint32_t>(index * 7919 + 17)};
    FloorMarks(svg, theme, scatter);
    // The meeting lane runs down the middle, from the hero to the spawner.
    svg.path("M100,0 Q90,128 104,256 L152,256 Q166,128 156,0 Z", Filled(theme.path, 0.85f));
    for (int i = 0; i < 6; ++i) {
        // The range 108 to 148 keeps the centres on the lane, which spans 104 to 152 at its narrow
        // lower end. These draws carry on from where FloorMarks stopped.
        const float y = scatter.next(10, 246), x = scatter.next(108, 148);
        svg.ellipse(x, y, 5, 3.5f, Filled(Shade(theme.path, -0.15f)));
    }
    return svg;
}

Svg Tree(const Theme& theme) {
    Svg svg;
    svg.ellipse(64, 120, 34, 6, Filled(kInk, 0.18f));
    // Three arenas have a sand floor, but only the desert grows a cactus, hence the test on the
    // name. The string_view compares the text rather than the pointers. Renaming that row would
    // quietly bring back the ordinary tree.
    if (theme.floor == Floor::Sand && std::string_view(theme.name) == "Desert") {
        svg.rect(52, 30, 24, 90, 12, Inked("#6ac060"));
        // Each arm is stroked 18 wide in ink and then 11 wide in green, which leaves 3.5 of
        // outline on each side, the same as kLine.
        svg.path("M52,76 L36,76 L36,52", Stroked(kInk, 18));
        svg.path("M52,76 L36,76 L36,52", Stroked("#6ac060", 11));
        svg.path("M76,64 L92,64 L92,44", Stroked(kInk, 18));
        svg.path("M76,64 L92,64 L92,44", Stroked("#6ac060", 11));
        svg.circle(64, 28, 6, Inked("#ff8ab0", 2.5f));
        return svg;
    }
    svg.rect(54, 72, 20, 48, 6, Inked("#a8704a"));
    svg.circle(64, 52, 40, Inked(theme.foliage));
    svg.circle(44, 40, 14, Filled(Shade(theme.foliage, 0.25f)));
    if (theme.floor == Floor::Snow) {
        svg.path("M28,40 Q40,12 64,12 Q88,12 100,40 Q84,32 64,36 Q44,32 28,40 Z", Inked("#ffffff", 3));
    } else {
        for (auto [x, y] : std::array<std::array<float, 2>, 3>{{{50, 60}, {78, 46}, {72, 72}}}) {
            svg.circle(x, y, 5, Inked(theme.accent, 2));
        }
    }
    return svg;
}

Svg Rock(const Theme& theme) {
    Svg svg;
    // Grey stone, a little of the ground's colour in it, so rocks never pass for bushes.
    const std::string stone = Mix("#a4a2a8", Shade(theme.ground, -0.3f), 0.3f);
    svg.ellipse(64, 118, 46, 7, Filled(kInk, 0.18f));
    svg.path("M14,116 Q10,70 40,54 Q60,30 88,48 Q118,62 114,116 Z", Inked(stone));
    svg.path("M36,64 Q50,50 64,52", Stroked("#ffffff", 5, 0.5f));
    svg.path("M80,80 l10,10 l-6,12", Stroked(Shade(stone, -0.3f), 3));
    if (theme.floor == Floor::Snow) {
        svg.path("M30,62 Q60,34 94,52 Q64,50 30,62 Z", Filled("#ffffff"));
    }
    return svg;
}

Svg Crate(const Theme& theme) {
    Svg svg;
    // Other floors derive the wood from the lane colour: the meadow's "#e8d4a0" darkened by a
    // quarter is "#ae9f78".
    const std::string wood = theme.floor == Floor::Planks ? "#d89a5a" : Shade(theme.path, -0.25f);
    svg.ellipse(64, 118, 46, 7, Filled(kInk, 0.18f));
    svg.rect(18, 24, 92, 92, 8, Inked(wood, 4));
    svg.rect(28, 34, 72, 72, 4, Stroked(Shade(wood, -0.3f), 3));
    svg.path("M30,36 L98,104 M98,36 L30,104", Stroked(Shade(wood, -0.3f), 5));
    PawPrint(svg, 64, 70, 20, Shade(wood, 0.3f));
    return svg;
}

Svg Pillar(const Theme& theme) {
    Svg svg;
    const std::string stone = Shade(theme.path, 0.3f);
    svg.ellipse(64, 120, 34, 6, Filled(kInk, 0.18f));
    svg.rect(42, 26, 44, 90, 4, Inked(stone));
    for (float x : {52.0f, 64.0f, 76.0f}) {
        svg.line(x, 30, x, 112, Stroked(Shade(stone, -0.2f), 3));
    }
    // The cap and the base are drawn after the shaft and its grooves so that they cover the ends;
    // the grooves run to y 112, and the base starts at 108.
    svg.rect(32, 14, 64, 14, 5, Inked(Shade(stone, -0.08f)));
    svg.rect(34, 108, 60, 12, 4, Inked(Shade(stone, -0.08f)));
    svg.path("M40,40 Q48,52 44,70", Stroked(theme.foliage, 4));
    return svg;
}

Svg Sky(const char* top, const char* bottom, bool night) {
    Svg svg(256, 512);
    svg.verticalGradient("sky", top, bottom);
    svg.rect(0, 0, 256, 512, 0, Filled("url(#sky)"));
    if (night) {
        svg.circle(190, 90, 30, Filled("#fff6c8"));
        // A second circle in the sky's top colour, shifted up and left, covers most of the moon
        // and leaves a crescent at the lower right. The flat colour blends in because the gradient
        // has moved only about a sixth of the way at this height.
        svg.circle(178, 82, 28, Filled(top));
        Scatter scatter{99};
        for (int i = 0; i < 30; ++i) {
            // The draws run size, y, x, and y stops at 380 so the stars stay clear of the bottom
            // quarter of the 512 high sky.
            const float size = scatter.next(2, 6), y = scatter.next(8, 380), x = scatter.next(8, 248);
            Sparkle(svg, x, y, size, "#fff6c8");
        }
        return svg;
    }
    // Each entry is a position and a scale; one ellipse and two circles, all without outlines,
    // merge into a single cloud.
    for (auto [x, y, s] : std::array<std::array<float, 3>, 4>{
             {{60, 110, 1.0f}, {190, 60, 0.7f}, {170, 250, 0.9f}, {50, 330, 0.6f}}}) {
        const Paint cloud = Filled("#ffffff", 0.85f);
        svg.ellipse(x, y, 40 * s, 16 * s, cloud);
        svg.circle(x - 14 * s, y - 10 * s, 16 * s, cloud);
        svg.circle(x + 12 * s, y - 14 * s, 20 * s, cloud);
    }
    return svg;
}

Svg HitFx() {
    Svg svg;
    svg.star(64, 64, 56, 8, 0.5f, Inked("#fff06b", 4));
    svg.star(64, 64, 30, 8, 0.55f, Filled("#ffffff"));
    return svg;
}

Svg PuffFx() {
    Svg svg;
    for (auto [x, y, r] : std::array<std::array<float, 3>, 5>{
             {{44, 74, 24}, {84, 74, 24}, {64, 54, 28}, {40, 48, 14}, {92, 46, 12}}}) {
        svg.circle(x, y, r, Inked("#f4f0f8", 3.5f));
    }
    // This ellipse has no outline and comes last, so it hides the ink lines where the lower
    // circles overlap and joins them into one puff.
    svg.ellipse(64, 80, 34, 14, Filled("#f4f0f8"));
    return svg;
}

// The twin form adds two white twinkles at the top; the single form has a star at the bottom
// instead.
Svg PotionFx(const char* colour, bool twin) {
    Svg svg;
    svg.circle(64, 64, 50, Stroked(colour, 6, 0.6f));
    Sparkle(svg, 64, 16, 14, colour);
    Sparkle(svg, 22, 82, 10, colour);
    Sparkle(svg, 106, 82, 10, colour);
    if (twin) {
        Sparkle(svg, 40, 30, 8, "#ffffff");
        Sparkle(svg, 88, 30, 8, "#ffffff");
    } else {
        svg.star(64, 112, 10, 5, 0.45f, Filled(colour));
    }
    return svg;
}

}  // namespace

// Dusk passes false for night, so it gets clouds like the day sky, only with other colours.
void AddScenery(Sink& sink) {
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        const Theme& theme = kThemes[i];
        const auto prefix = fmt::format("Arena/{}/", i);
        sink.put(prefix + "Ground", Ground(theme, static_cast<int>(i)));
        sink.put(prefix + "Tree", Tree(theme));
        sink.put(prefix + "Rock", Rock(theme));
        sink.put(prefix + "Crate", Crate(theme));
        sink.put(prefix + "Pillar", Pillar(theme));
    }
    sink.put("Sky/Day", Sky("#6cb8f5", "#d8f0ff", false));
    sink.put("Sky/Dusk", Sky("#7a5aa8", "#ffb080", false));
    sink.put("Sky/Night", Sky("#141a3a", "#3a4a80", true));
    sink.put("Fx/Hit", HitFx());
    sink.put("Fx/Puff", PuffFx());
    sink.put("Fx/CriticalPotion", PotionFx("#ff5a6e", false));
    sink.put("Fx/DoublePotion", PotionFx("#5a8cff", true));
}

}  // namespace artgen
