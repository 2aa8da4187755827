/*
 * Draws the button icons and puts them in the sink under keys that begin with Icon/. AddIcons
 * walks the list that Icons builds, where each entry pairs a name with a finished picture. An
 * entry is made by OnBadge, which paints the round badge and then runs the entry's drawing
 * callback on the same Svg, so the callbacks supply only the symbol.
 */
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Parts.h"
#include "Sink.h"

namespace artgen {

namespace {

// Every button icon sits on a round badge of its own colour, so a row of buttons reads as a set.
Svg OnBadge(const std::string& colour, const std::function<void(Svg&)>& draw) {
    // The badge has to come first, since SVG paints in document order and it would otherwise cover
    // the symbol.
    Svg svg;
    Badge(svg, colour);
    draw(svg);
    return svg;
}

void Gear(Svg& svg) {
    std::string d;
    // Sixteen short edges alternate between radius 38 and 28, giving eight teeth with gaps between
    // them. Each edge covers 0.6 of its sixteenth of a turn, 13.5 degrees, and the remaining 9
    // degrees become the sloping flank to the next. Edge 0 runs from -6.75 to 6.75 degrees, so the
    // first tooth points right. Only the first point uses M; the closing Z draws the last flank.
    for (int i = 0; i < 16; ++i) {
        const float r = i % 2 == 0 ? 38.0f : 28.0f;
        const float a0 = std::numbers::pi_v<float> * 2 * (i - 0.3f) / 16;
        const float a1 = std::numbers::pi_v<float> * 2 * (i + 0.3f) / 16;
        d += fmt::format("{}{:.1f},{:.1f} L{:.1f},{:.1f} ", i == 0 ? 'M' : 'L', 64 + r * std::cos(a0),
                         64 + r * std::sin(a0), 64 + r * std::cos(a1), 64 + r * std::sin(a1));
    }
    svg.path(d + "Z", Inked("#ffffff", 4));
    svg.circle(64, 64, 11, Inked("#8a9ab0", 3.5f));
}

void Speaker(Svg& svg) { svg.path("M34,52 L48,52 L66,36 L66,92 L48,76 L34,76 Z", Inked("#ffffff", 4)); }

// The factor s scales the ears, head and eyes about (x, y), but stroke widths and the mouth's
// relative curves keep their size. The ears go first so that the head covers their inner edges.
void CatFace(Svg& svg, float x, float y, float s, const std::string& fur) {
    svg.path(
        fmt::format(
            "M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} Z M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} Z",
            x - 22 * s, y - 4 * s, x - 20 * s, y - 28 * s, x - 6 * s, y - 18 * s, x + 22 * s, y - 4 * s,
            x + 20 * s, y - 28 * s, x + 6 * s, y - 18 * s),
        Inked(fur, 3.5f));
    svg.ellipse(x, y, 26 * s, 21 * s, Inked(fur, 3.5f));
    svg.ellipse(x - 9 * s, y - 1 * s, 3.5f * s, 4.5f * s, Filled(kInk));
    svg.ellipse(x + 9 * s, y - 1 * s, 3.5f * s, 4.5f * s, Filled(kInk));
    svg.path(fmt::format("M{:.1f},{:.1f} q3,3 5,0 q2,3 5,0", x - 5 * s, y + 7 * s), Stroked(kInk, 2.5f));
}

std::vector<std::pair<std::string, Svg>> Icons() {
    std::vector<std::pair<std::string, Svg>> icons;
    // The callback runs before add returns, so passing temporary lambdas by reference is enough.
    // Entries keep the order of the calls below.
    auto add = [&icons](std::string name, const std::string& colour, const std::function<void(Svg&)>& draw) {
        icons.emplace_back("Icon/" + std::move(name), OnBadge(colour, draw));
    };
    // The paw repeats the badge colour and so looks cut out of the white bag. Equipment, Video and
    // Storage use the same trick, so a new badge colour there must be changed in both places.
    add("Shop", "#ffb347", [](Svg& s) {
        s.path("M36,52 L92,52 L86,98 L42,98 Z", Inked("#ffffff", 4));
        s.path("M50,52 Q50,30 64,30 Q78,30 78,52", Stroked(kInk, 4));
        PawPrint(s, 64, 76, 22, "#ffb347");
    });
    add("Upgrade", "#7ed957",
        [](Svg& s) { s.path("M64,26 L96,62 L76,62 L76,100 L52,100 L52,62 L32,62 Z", Inked("#ffffff", 4)); });
    add("Equipment", "#6fb7ff", [](Svg& s) {
        s.path("M40,34 L54,30 Q64,40 74,30 L88,34 L98,54 L88,60 L88,98 L40,98 L40,60 L30,54 Z",
               Inked("#ffffff", 4));
        PawPrint(s, 64, 70, 24, "#6fb7ff");
    });
    add("Settings", "#a0a8c0", Gear);
    add("Close", "#ff7b7b", [](Svg& s) {
        // The same cross is stroked twice to give an open line an outline: ink 18 wide under white
        // 10 wide leaves an edge of 4 on either side.
        s.path("M42,42 L86,86 M86,42 L42,86", Stroked(kInk, 18));
        s.path("M42,42 L86,86 M86,42 L42,86", Stroked("#ffffff", 10));
    });
    add("Back", "#9aa8ff",
        [](Svg& s) { s.path("M30,64 L60,34 L60,52 L96,52 L96,76 L60,76 L60,94 Z", Inked("#ffffff", 4)); });
    add("SoundOn", "#5ad0c0", [](Svg& s) {
        Speaker(s);
        s.path("M76,50 Q84,64 76,78 M84,40 Q98,64 84,88", Stroked("#ffffff", 5));
    });
    add("SoundOff", "#b0a8a8", [](Svg& s) {
        Speaker(s);
        s.path("M76,50 L96,78 M96,50 L76,78", Stroked("#ffffff", 6));
    });
    add("Music", "#f28ad0", [](Svg& s) {
        s.path("M52,36 L92,28 L92,80", Stroked(kInk, 10));
        s.path("M52,36 L92,28 L92,80", Stroked("#ffffff", 5));
        // The stem is outlined after the other line is finished, so its ink crosses the white at
        // their shared corner. The note heads come last and hide the lower ends of both stems.
        s.path("M52,36 L52,88", Stroked(kInk, 10));
        s.path("M52,36 L52,88", Stroked("#ffffff", 5));
        s.ellipse(44, 90, 11, 8, Inked("#ffffff", 4));
        s.ellipse(84, 82, 11, 8, Inked("#ffffff", 4));
    });
    add("Video", "#ff9a5a", [](Svg& s) {
        s.rect(26, 36, 76, 54, 10, Inked("#ffffff", 4));
        s.path("M56,50 L76,63 L56,76 Z", Inked("#ff9a5a", 3));
        s.path("M48,92 L40,102 M80,92 L88,102", Stroked(kInk, 4));
    });
    add("Skin", "#ffc8e0", [](Svg& s) {
        CatFace(s, 64, 70, 1.2f, "#ffb060");
        Sparkle(s, 98, 34, 9, "#ffffff");
    });
    add("Achievements", "#ffd84d", [](Svg& s) {
        s.path("M42,32 L86,32 L84,58 Q82,76 64,78 Q46,76 44,58 Z", Inked("#ffffff", 4));
        s.path("M42,40 Q26,40 30,54 Q34,62 44,62 M86,40 Q102,40 98,54 Q94,62 84,62", Stroked(kInk, 4));
        s.rect(58, 78, 12, 12, 2, Inked("#ffffff", 3.5f));
        s.rect(44, 90, 40, 10, 4, Inked("#ffffff", 3.5f));
        s.star(64, 52, 9, 5, 0.45f, Filled("#ffd84d"));
    });
    add("Leaderboard", "#8ad8ff", [](Svg& s) {
        // The three columns share a base at y = 100 (66 + 34, 44 + 56, 78 + 22), so changing a
        // height means moving the top by the same amount.
        s.rect(26, 66, 24, 34, 3, Inked("#e8e8f0", 3.5f));
        s.rect(52, 44, 24, 56, 3, Inked("#ffffff", 3.5f));
        s.rect(78, 78, 24, 22, 3, Inked("#f0d0b0", 3.5f));
        s.star(64, 30, 9, 5, 0.45f, Inked("#ffd84d", 2.5f));
    });
    add("Cloud", "#a8b8ff", [](Svg& s) {
        s.path("M36,86 Q20,86 22,70 Q24,56 40,58 Q44,36 66,38 Q86,40 88,58 Q106,56 106,72 Q106,86 90,86 Z",
               Inked("#ffffff", 4));
        s.path("M64,80 L64,56 M54,66 L64,56 L74,66", Stroked("#6a8af2", 5));
    });
    add("Exit", "#c8a088", [](Svg& s) {
        s.rect(36, 28, 40, 72, 5, Inked("#ffffff", 4));
        s.circle(68, 66, 3.5f, Filled(kInk));
        s.path("M84,64 L104,64 M96,56 L104,64 L96,72", Stroked("#ffffff", 5));
    });
    add("DrawOne", "#c8a0f5", [](Svg& s) {
        s.rect(40, 30, 48, 68, 8, Inked("#ffffff", 4));
        s.star(64, 64, 14, 5, 0.45f, Inked("#ffd84d", 2.5f));
    });
    add("DrawTen", "#9a6af2", [](Svg& s) {
        // Back to front, each card is shifted 16 right and 6 up from the one before. The star
        // belongs to the front card: 60 + 22 = 82 and 26 + 31 = 57 are its centre.
        s.rect(28, 38, 44, 62, 8, Inked("#e8e0ff", 4));
        s.rect(44, 32, 44, 62, 8, Inked("#f4f0ff", 4));
        s.rect(60, 26, 44, 62, 8, Inked("#ffffff", 4));
        s.star(82, 57, 12, 5, 0.45f, Inked("#ffd84d", 2.5f));
    });
    add("Combine", "#7ad0a0", [](Svg& s) {
        s.path("M30,40 Q50,40 58,60 M30,88 Q50,88 58,68", Stroked(kInk, 10));
        s.path("M30,40 Q50,40 58,60 M30,88 Q50,88 58,68", Stroked("#ffffff", 5));
        s.path("M60,64 L84,64 L84,52 L102,64 L84,76 L84,64", Inked("#ffffff", 4));
    });
    add("Storage", "#d8a86a", [](Svg& s) {
        s.rect(28, 50, 72, 50, 6, Inked("#ffe0b0", 4));
        s.path("M22,50 L40,34 L88,34 L106,50 Z", Inked("#fff0d8", 4));
        s.rect(54, 62, 20, 10, 4, Inked("#d8a86a", 3));
    });
    add("Lock", "#b0b0c0", [](Svg& s) {
        // The shackle's legs run down to 58, and the body, drawn next from 56, covers their ends.
        s.path("M46,58 L46,46 Q46,28 64,28 Q82,28 82,46 L82,58", Stroked(kInk, 7));
        s.rect(38, 56, 52, 42, 8, Inked("#ffd84d", 4));
        s.circle(64, 74, 5, Filled(kInk));
    });
    // The slash in the name adds a level to the key, giving Icon/Potion/0; the two potions differ
    // only in their colours.
    add("Potion/0", "#ffb0b0", [](Svg& s) { Potion(s, 64, 66, 80, "#ff5a6e"); });
    add("Potion/1", "#a8c8ff", [](Svg& s) { Potion(s, 64, 66, 80, "#5a8cff"); });
    add("Gem", "#ffc8f0", [](Svg& s) {
        s.path("M44,40 L84,40 L98,58 L64,98 L30,58 Z", Inked("#7fdcf5", 4));
        s.path("M30,58 L98,58", Stroked(kInk, 2.5f));
    });
    return icons;
}

}  // namespace

void AddIcons(Sink& sink) {
    // The loop keeps the returned vector alive until it ends, so these references into it stay
    // valid.
    for (auto& [name, svg] : Icons()) {
        sink.put(name, svg);
    }
}

}  // namespace artgen
