/*
 * Draws the ball looks, the coin, the gem, the placeholder picture, the buff badges and the
 * tutorial hint, and hands each to a sink under a path name. Each builder starts a fresh drawing,
 * adds shapes from back to front and returns it; AddItems then stores the result. Later shapes
 * cover earlier ones, so the order of the drawing calls is part of the picture. A gradient's id
 * and the url(#id) that refers to it are plain strings that have to match within one picture.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "Parts.h"
#include "Sink.h"

namespace artgen {

namespace {

// Ten colours far apart, so two neighbouring levels never look alike; the
// pattern changes every ten levels, so level 3 and level 13 differ too.
constexpr std::array<const char*, 10> kBallColours = {
    "#ff7b7b", "#ffa552", "#ffd84d", "#9be05a", "#4fd1a5",
    "#5cc2f2", "#7b8ff7", "#b583f2", "#f78fd0", "#c79a6b",
};

// Ball casts a number to this type, so the order here decides which levels get which pattern: 0 to
// 9 are Plain, 10 to 19 Band, and so on up to Crown at 60 to 69.
enum class BallPattern { Plain, Band, Dots, Stars, Swirl, Paws, Crown };
// Must equal the number of enumerators above. Ball takes a remainder by it, so a larger value
// would produce a pattern that no case draws, and a smaller one would drop the last patterns.
constexpr int kPatterns = 7;

// The coordinates fit a ball centred on (64, 66) with radius 48, as Ball draws it. The cheeks are
// a darker shade of the ball's own colour, so they suit each of the ten colours.
void BallFace(Svg& svg, const std::string& colour) {
    svg.ellipse(50, 70, 4, 5, Filled(kInk));
    svg.ellipse(78, 70, 4, 5, Filled(kInk));
    svg.circle(51.5f, 68, 1.6f, Filled("#ffffff"));
    svg.circle(79.5f, 68, 1.6f, Filled("#ffffff"));
    svg.path("M58,78 Q64,84 70,78", Stroked(kInk, 3));
    svg.ellipse(40, 80, 6, 3.5f, Filled(Shade(colour, -0.25f), 0.55f));
    svg.ellipse(88, 80, 6, 3.5f, Filled(Shade(colour, -0.25f), 0.55f));
}

// Ball calls this between the body and the face, so the marks lie over the gradient but under the
// eyes and mouth.
void BallPatternMarks(Svg& svg, BallPattern pattern, const std::string& colour) {
    const std::string dark = Shade(colour, -0.28f);
    switch (pattern) {
        case BallPattern::Plain:
            return;
        case BallPattern::Band:
            svg.path("M18,88 Q64,104 110,88 L104,100 Q64,114 24,100 Z", Filled(dark));
            svg.path("M22,46 Q64,30 106,46", Stroked("#ffffff", 5, 0.8f));
            return;
        case BallPattern::Dots:
            for (auto [x, y, r] : std::array<std::array<float, 3>, 6>{
                     {{40, 38, 6}, {64, 28, 5}, {88, 38, 6}, {30, 60, 4}, {98, 60, 4}, {64, 100, 6}}}) {
                svg.circle(x, y, r, Filled("#ffffff", 0.75f));
            }
            return;
        case BallPattern::Stars:
            svg.star(64, 34, 9, 5, 0.45f, Inked("#fff4a8", 2));
            svg.star(36, 50, 6, 5, 0.45f, Inked("#fff4a8", 2));
            svg.star(92, 50, 6, 5, 0.45f, Inked("#fff4a8", 2));
            svg.star(64, 102, 5, 5, 0.45f, Inked("#fff4a8", 1.5f));
            return;
        case BallPattern::Swirl:
            svg.path("M64,40 C80,40 86,58 72,60 C60,62 58,48 68,48", Stroked(dark, 4));
            svg.path("M24,62 Q30,40 48,30", Stroked("#ffffff", 4, 0.7f));
            svg.path("M104,62 Q98,40 80,30", Stroked("#ffffff", 4, 0.7f));
            svg.path("M34,96 Q64,112 94,96", Stroked(dark, 4));
            return;
        case BallPattern::Paws:
            PawPrint(svg, 64, 38, 26, dark);
            PawPrint(svg, 34, 96, 14, dark);
            PawPrint(svg, 94, 96, 14, dark);
            return;
        case BallPattern::Crown:
            // The ball's top edge is at y 18 (66 - 48), so a crown reaching from y 2 to y 30
            // overlaps the ball and still stands out above it.
            svg.path("M40,30 L44,6 L54,20 L64,2 L74,20 L84,6 L88,30 Z", Inked("#ffd34d", 3));
            svg.circle(64, 18, 3.5f, Filled("#ff6b8b"));
            svg.circle(50, 26, 2.5f, Filled("#6bc6ff"));
            svg.circle(78, 26, 2.5f, Filled("#6bc6ff"));
            Sparkle(svg, 18, 24, 8, "#fff3a0");
            Sparkle(svg, 112, 100, 8, "#fff3a0");
            return;
    }
}

// The last digit of the level picks the colour and the tens pick the pattern. Level 37 gives
// colour 7, "#b583f2", and pattern 3, Stars; level 70 looks like level 0 again. The level must not
// be negative, because the remainder could then be negative and index outside the colours.
Svg Ball(int level) {
    const std::string colour = kBallColours[static_cast<std::size_t>(level % 10)];
    const auto pattern = static_cast<BallPattern>((level / 10) % kPatterns);
    Svg svg;
    svg.radialGradient("ball", Shade(colour, 0.55f), colour);
    svg.ellipse(64, 118, 34, 6, Filled(kInk, 0.18f));
    svg.circle(64, 66, 48, Inked("url(#ball)", 4));
    BallPatternMarks(svg, pattern, colour);
    BallFace(svg, colour);
    Shine(svg, 64, 66, 48);
    return svg;
}

Svg Gold() {
    Svg svg;
    svg.radialGradient("coin", "#fff2a6", "#f5b82e");
    svg.ellipse(64, 118, 34, 6, Filled(kInk, 0.18f));
    svg.circle(64, 64, 50, Inked("url(#coin)", 4));
    svg.circle(64, 64, 38, Stroked("#d98e1c", 4));
    PawPrint(svg, 64, 66, 40, "#e0961f");
    Shine(svg, 64, 64, 50);
    Sparkle(svg, 104, 26, 10, "#ffffff");
    return svg;
}

Svg Gem() {
    Svg svg;
    svg.ellipse(64, 118, 34, 6, Filled(kInk, 0.18f));
    svg.path("M34,24 L94,24 L116,50 L64,112 L12,50 Z", Inked("#7fdcf5", 4));
    svg.path("M12,50 L116,50", Stroked(kInk, 2.5f));
    // One zigzag from the top edge to the girdle at y 50 makes the upper facets; the next path
    // carries its two lower corners, x 48 and x 80, down to the tip.
    svg.path("M34,24 L48,50 L64,24 L80,50 L94,24", Stroked(kInk, 2.5f));
    svg.path("M48,50 L64,112 L80,50", Stroked(kInk, 2.5f));
    svg.path("M36,28 L46,48 L18,48 Z", Filled("#ffffff", 0.7f));
    svg.path("M64,28 L78,48 L50,48 Z", Filled("#ffffff", 0.35f));
    svg.path("M82,52 L64,108 L110,52 Z", Filled("#3fa9d6", 0.45f));
    Sparkle(svg, 108, 18, 10, "#ffffff");
    return svg;
}

Svg Missing() {
    Svg svg;
    svg.rect(8, 8, 112, 112, 22, Inked("#ff7de9", 4));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if ((row + column) % 2 == 0) {
                // Cells of 22 starting at 20 end at 20 + 4 * 22 = 108, which keeps the checks
                // inside the frame that spans 8 to 120.
                svg.rect(20 + column * 22.0f, 20 + row * 22.0f, 22, 22, 4, Filled("#ffffff", 0.35f));
            }
        }
    }
    // The same curve is stroked twice: 18 wide in ink, then 10 wide in white, which leaves a 4
    // wide ink outline on both sides. Change both paths together.
    svg.path("M44,48 Q44,26 64,26 Q86,26 86,46 Q86,60 70,66 L70,78", Stroked(kInk, 18));
    svg.path("M44,48 Q44,26 64,26 Q86,26 86,46 Q86,60 70,66 L70,78", Stroked("#ffffff", 10));
    svg.circle(70, 98, 9, Inked("#ffffff", 4));
    return svg;
}

// Numbers 3 and 4 share the red potion, 5 and 6 the blue one; 3 and 5 add a clock, 4 and 6 an
// hourglass. Number 0 has no case of its own and gets the green arrow from the default.
Svg Buff(int number) {
    Svg svg;
    switch (number) {
        case 1:
            Badge(svg, "#ffa552");
            PawPrint(svg, 64, 68, 60, "#ffffff");
            // Angles are in units of pi, and y grows downwards, so negative values point up. For
            // -0.5 the cosine is 0 and the sine -1, giving a ray from (64, 28) to (64, 16).
            for (float a : {-0.9f, -0.5f, -0.1f}) {
                const float c = std::cos(a * std::numbers::pi_v<float>),
                            s = std::sin(a * std::numbers::pi_v<float>);
                svg.line(64 + 36 * c, 64 + 36 * s, 64 + 48 * c, 64 + 48 * s, Stroked("#fff4a8", 5));
            }
            return svg;
        case 2:
            Badge(svg, "#ff6b6b");
            svg.star(64, 64, 40, 8, 0.55f, Inked("#fff06b", 4));
            svg.path("M64,44 L64,68", Stroked(kInk, 9));
            svg.circle(64, 82, 5, Filled(kInk));
            return svg;
        case 3:
        case 5:
            Badge(svg, number == 3 ? "#ffb0b0" : "#a8c8ff");
            Potion(svg, 56, 68, 66, number == 3 ? "#ff5a6e" : "#5a8cff");
            Clock(svg, 92, 90, 18);
            return svg;
        case 4:
        case 6:
            Badge(svg, number == 4 ? "#ffb0b0" : "#a8c8ff");
            Potion(svg, 56, 68, 66, number == 4 ? "#ff5a6e" : "#5a8cff");
            Hourglass(svg, 94, 88, 34);
            return svg;
        default:
            Badge(svg, "#9be05a");
            svg.path("M64,28 L94,62 L76,62 L76,98 L52,98 L52,62 L34,62 Z", Inked("#ffffff", 4));
            return svg;
    }
}

Svg TutorialHint() {
    Svg svg(192, 128);
    // One gradient serves both balls, since SVG by default measures it against the box of the
    // shape being filled.
    svg.radialGradient("ball", Shade(kBallColours[5], 0.55f), kBallColours[5]);
    for (float x : {40.0f, 152.0f}) {
        svg.circle(x, 70, 28, Inked("url(#ball)", 4));
        svg.ellipse(x - 8, 72, 2.5f, 3, Filled(kInk));
        svg.ellipse(x + 8, 72, 2.5f, 3, Filled(kInk));
        svg.path(fmt::format("M{:.1f},78 Q{:.1f},82 {:.1f},78", x - 4, x, x + 4), Stroked(kInk, 2.5f));
        Shine(svg, x, 70, 28);
    }
    svg.path("M74,56 Q96,30 118,56", Stroked("#ff9f43", 7));
    svg.path("M108,46 L120,58 L104,62", Stroked("#ff9f43", 7));
    // The paw that drags.
    svg.ellipse(70, 104, 16, 13, Inked("#fff3e6", 3.5f));
    svg.ellipse(70, 108, 7, 5, Filled("#ffb3c6"));
    for (float dx : {-9.0f, 0.0f, 9.0f}) {
        svg.circle(70 + dx, 96, 3, Filled("#ffb3c6"));
    }
    Sparkle(svg, 96, 20, 9, "#ffd84d");
    return svg;
}

}  // namespace

void AddItems(Sink& sink) {
    // Seventy looks are ten colours times seven patterns, so each pairing is drawn exactly once.
    for (int level = 0; level < kBallLooks; ++level) {
        sink.put("Ball/" + std::to_string(level), Ball(level));
    }
    sink.put("Gold", Gold());
    sink.put("Gem", Gem());
    sink.put("Missing", Missing());
    for (int number = 0; number <= 6; ++number) {
        sink.put("Buff/" + std::to_string(number), Buff(number));
    }
    sink.put("Tutorial/Hint", TutorialHint());
}

}  // namespace artgen
