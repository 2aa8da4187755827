/*
 * Draws small motifs at a place and size the caller chooses, plus a badge with a fixed place. Most
 * scale a design made at one size by a factor s or by a radius, then append shapes to the caller's
 * drawing. Nothing is kept between calls, and what is drawn later lies on top.
 */
#include "Parts.h"

namespace artgen {

// The offsets are laid out for size 40. At size 20, s is 0.5, so the main pad sits 3 below the
// centre with radii 5.5 and 4.5.
void PawPrint(Svg& svg, float x, float y, float size, const std::string& colour) {
    const float s = size / 40.0f;
    const Paint paint = Filled(colour);
    svg.ellipse(x, y + 6 * s, 11 * s, 9 * s, paint);
    svg.ellipse(x - 13 * s, y - 4 * s, 5 * s, 6 * s, paint);
    svg.ellipse(x - 5 * s, y - 12 * s, 5 * s, 6.5f * s, paint);
    svg.ellipse(x + 5 * s, y - 12 * s, 5 * s, 6.5f * s, paint);
    svg.ellipse(x + 13 * s, y - 4 * s, 5 * s, 6 * s, paint);
}

void Potion(Svg& svg, float x, float y, float size, const std::string& liquid) {
    const float s = size / 64.0f;
    svg.rect(x - 8 * s, y - 32 * s, 16 * s, 10 * s, 3 * s, Inked("#c8925a", kLine * s));
    svg.rect(x - 6 * s, y - 24 * s, 12 * s, 10 * s, 2 * s, Inked("#e8f4ff", kLine * s));
    svg.circle(x, y + 6 * s, 24 * s, Inked("#e8f4ff", kLine * s));
    // The surface is a shallow curve 42 * s wide, and the arc back has radius 21 * s, so it is
    // exactly the lower half of a circle. That is 3 * s smaller than the glass, which leaves a
    // rim.
    svg.path(fmt::format("M{:.1f},{:.1f} Q{:.1f},{:.1f} {:.1f},{:.1f} A{:.1f},{:.1f} 0 0 1 {:.1f},{:.1f} Z",
                         x - 21 * s, y + 2 * s, x, y - 4 * s, x + 21 * s, y + 2 * s, 21 * s, 21 * s,
                         x - 21 * s, y + 2 * s),
             Filled(liquid));
    svg.circle(x - 7 * s, y + 10 * s, 3 * s, Filled("#ffffff", 0.6f));
    svg.circle(x + 6 * s, y + 16 * s, 2 * s, Filled("#ffffff", 0.5f));
    svg.ellipse(x - 10 * s, y - 6 * s, 5 * s, 8 * s, Filled("#ffffff", 0.75f));
}

void Clock(Svg& svg, float x, float y, float r) {
    svg.circle(x, y, r, Inked("#fff7e0", kLine * 0.8f));
    svg.line(x, y, x, y - r * 0.6f, Stroked(kInk, kLine * 0.8f));
    svg.line(x, y, x + r * 0.45f, y + r * 0.1f, Stroked(kInk, kLine * 0.8f));
    svg.circle(x, y, r * 0.12f, Filled(kInk));
}

void Hourglass(Svg& svg, float x, float y, float size) {
    const float h = size / 2;
    const float w = size * 0.36f;
    // Numbered placeholders let corners share values: 0 and 2 are the left and right sides, 1 and
    // 5 top and bottom, 3 the middle height, 4 and 6 the narrow waist.
    svg.path(
        fmt::format("M{0:.1f},{1:.1f} L{2:.1f},{1:.1f} L{4:.1f},{3:.1f} L{2:.1f},{5:.1f} L{0:.1f},{5:.1f} "
                    "L{6:.1f},{3:.1f} Z",
                    x - w, y - h, x + w, y, x + w * 0.15f, y + h, x - w * 0.15f),
        Inked("#e8f4ff", kLine * 0.8f));
    svg.path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} Z", x - w * 0.6f, y + h * 0.85f,
                         x + w * 0.6f, y + h * 0.85f, x, y + h * 0.35f),
             Filled("#f5c542"));
    svg.rect(x - w * 1.2f, y - h - 3, w * 2.4f, 6, 3, Inked("#c8925a", kLine * 0.7f));
    svg.rect(x - w * 1.2f, y + h - 3, w * 2.4f, 6, 3, Inked("#c8925a", kLine * 0.7f));
}

void Sparkle(Svg& svg, float x, float y, float r, const std::string& colour) {
    // All four curves use the centre (x, y) as control point, which pulls the sides inwards and
    // leaves sharp tips at distance r.
    svg.path(fmt::format("M{0:.1f},{1:.1f} Q{0:.1f},{2:.1f} {3:.1f},{2:.1f} Q{0:.1f},{2:.1f} {0:.1f},{4:.1f} "
                         "Q{0:.1f},{2:.1f} {5:.1f},{2:.1f} Q{0:.1f},{2:.1f} {0:.1f},{1:.1f} Z",
                         x, y - r, y, x + r, y + r, x - r),
             Filled(colour));
}

void Shine(Svg& svg, float x, float y, float r) {
    // Written as raw markup because Svg::ellipse takes no transform. The rotation is about the
    // ellipse's own centre, so it tilts without moving.
    svg.raw(fmt::format(
        R"svg(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" transform="rotate(-35 {:.1f} {:.1f})" fill="#ffffff" opacity="0.7"/>)svg",
        x - r * 0.38f, y - r * 0.45f, r * 0.32f, r * 0.18f, x - r * 0.38f, y - r * 0.45f));
    svg.circle(x - r * 0.05f, y - r * 0.62f, r * 0.07f, Filled("#ffffff", 0.8f));
}

// Call this first and once per picture: it covers the middle of a 128 wide canvas, and it defines
// the id "badge", which must be unique within a picture.
void Badge(Svg& svg, const std::string& colour) {
    svg.radialGradient("badge", Shade(colour, 0.5f), colour);
    svg.circle(64, 64, 56, Inked("url(#badge)", 4));
    svg.circle(64, 64, 48, Stroked("#ffffff", 3, 0.5f));
}

}  // namespace artgen
