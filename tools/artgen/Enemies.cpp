/*
 * Draws the enemies as SVG pictures and hands each to the sink under a key such as
 * Enemy/Bat/Run/1. AddEnemies passes a drawing function per enemy to AddEnemy, which runs it over
 * one shared set of poses. The drawing function turns a Frame into coordinates around the centre
 * line x = 64, and the face helpers read the same Frame to pick an expression. Order matters
 * within a picture, because SVG paints later shapes over earlier ones.
 */
#include <array>
#include <string>

#include "Parts.h"
#include "Sink.h"

namespace artgen {

namespace {

// One pose. AddEnemy fills it with designated initialisers, which must follow declaration order,
// so reordering these fields can stop its table compiling. Fields left out keep their defaults,
// making Frame{} the resting pose.
struct Frame {
    float bob = 0;      // up (-) or down (+)
    float stretch = 0;  // taller (+) or flatter (-)
    float lean = 0;     // degrees
    bool strike = false;
    bool hurt = false;
};

// Mirrors one eye about x = 64: a spread of 14 puts them at 50 and 78. Hurt is tested before
// strike, so a frame with both set gets crosses.
void Eyes(Svg& svg, float y, float spread, const Frame& frame, const char* colour = "#2a2030") {
    for (float side : {-1.0f, 1.0f}) {
        const float x = 64 + side * spread;
        if (frame.hurt) {
            svg.path(fmt::format("M{:.1f},{:.1f} l8,8 M{:.1f},{:.1f} l-8,8", x - 4, y - 4, x + 4, y - 4),
                     Stroked(kInk, 3.5f));
        } else if (frame.strike) {
            svg.ellipse(x, y, 5, 5.5f, Filled(colour));
            svg.line(x - side * 7, y - 10, x + side * 3, y - 6, Stroked(kInk, 3.5f));
        } else {
            svg.ellipse(x, y, 5, 6.5f, Filled(colour));
            svg.circle(x - 1.5f, y - 2.5f, 2, Filled("#ffffff"));
        }
    }
}

void Mouth(Svg& svg, float y, const Frame& frame) {
    if (frame.strike || frame.hurt) {
        svg.ellipse(64, y + 2, 6, 5, Inked("#c84a5a", 2.5f));
    } else {
        svg.path(fmt::format("M58,{0:.1f} Q64,{1:.1f} 70,{0:.1f}", y, y + 5), Stroked(kInk, 3));
    }
}

// The positions are absolute, so callers run this last and, where they tilt, after endGroup; the
// sparkles then lie on top and stay level.
void HurtFlash(Svg& svg, const Frame& frame) {
    if (!frame.hurt) {
        return;
    }
    Sparkle(svg, 22, 30, 10, "#fff06b");
    Sparkle(svg, 106, 40, 8, "#fff06b");
}

Svg Slime(const Frame& frame) {
    Svg svg;
    svg.ellipse(64, 120, 40, 6, Filled(kInk, 0.18f));
    svg.radialGradient("slime", "#d4ffb0", frame.hurt ? "#e8ffd8" : "#6cd45a");
    // Only the top and the width follow the pose; the base stays at y = 116. The first attack
    // frame (bob -4, stretch 0.5) gives top 29 and half 43, so the body spans x 21 to 107, taller
    // and narrower than at rest.
    const float top = 38 - frame.stretch * 10 + frame.bob;
    const float half = 46 - frame.stretch * 6;
    svg.path(fmt::format("M{0:.1f},116 Q{0:.1f},{1:.1f} 64,{1:.1f} Q{2:.1f},{1:.1f} {2:.1f},116 Z", 64 - half,
                         top, 64 + half),
             Inked("url(#slime)", 4));
    svg.ellipse(44, top + 20, 8, 5, Filled("#ffffff", 0.7f));
    Eyes(svg, 82 + frame.bob * 0.5f, 14, frame);
    Mouth(svg, 96 + frame.bob * 0.5f, frame);
    svg.ellipse(38, 98, 6, 3.5f, Filled("#ff8fa8", 0.45f));
    svg.ellipse(90, 98, 6, 3.5f, Filled("#ff8fa8", 0.45f));
    HurtFlash(svg, frame);
    return svg;
}

Svg Bat(const Frame& frame) {
    Svg svg;
    svg.ellipse(64, 122, 24, 4, Filled(kInk, 0.15f));
    const float y = 60 + frame.bob;
    // Here stretch beats the wings instead of reshaping the body. At 0.4 the tips rise by 7.2, and
    // a negative value drops them. Points nearer the body take a smaller share or none, so the
    // wing bends from its root.
    const float flap = frame.stretch * 18;
    const std::string wing = frame.hurt ? "#d8c8f0" : "#8a6ac8";
    svg.path(fmt::format("M56,{0:.1f} Q30,{1:.1f} 6,{2:.1f} Q14,{3:.1f} 18,{4:.1f} Q26,{5:.1f} 32,{6:.1f} "
                         "Q42,{5:.1f} 56,{7:.1f} Z",
                         y - 6, y - 30 - flap, y - 14 - flap, y + 2 - flap * 0.5f, y + 10 - flap * 0.3f,
                         y + 4, y + 14, y + 10),
             Inked(wing));
    // The left wing mirrored: each x becomes 128 - x, so 6 turns into 122. A change to one wing's
    // shape has to be repeated in the other.
    svg.path(fmt::format("M72,{0:.1f} Q98,{1:.1f} 122,{2:.1f} Q114,{3:.1f} 110,{4:.1f} Q102,{5:.1f} "
                         "96,{6:.1f} Q86,{5:.1f} 72,{7:.1f} Z",
                         y - 6, y - 30 - flap, y - 14 - flap, y + 2 - flap * 0.5f, y + 10 - flap * 0.3f,
                         y + 4, y + 14, y + 10),
             Inked(wing));
    svg.path(fmt::format("M46,{0:.1f} L44,{1:.1f} L56,{2:.1f} Z M82,{0:.1f} L84,{1:.1f} L72,{2:.1f} Z",
                         y - 14, y - 34, y - 22),
             Inked("#7a5ab8"));
    svg.circle(64, y, 24, Inked(frame.hurt ? "#e8dcf8" : "#a88ae0"));
    svg.ellipse(64, y + 10, 13, 9, Filled("#d8c8f8"));
    Eyes(svg, y - 4, 9, frame, "#ffd84d");
    svg.path(fmt::format("M58,{0:.1f} l2,5 l2,-5 M66,{0:.1f} l2,5 l2,-5", y + 8), Inked("#ffffff", 1.5f));
    if (frame.strike) {
        svg.path(fmt::format("M100,{0:.1f} l16,-4 M102,{1:.1f} l16,4", y + 20, y + 28),
                 Stroked("#ff6b6b", 4));
    }
    HurtFlash(svg, frame);
    return svg;
}

Svg Mushroom(const Frame& frame) {
    Svg svg;
    svg.ellipse(64, 121, 34, 5, Filled(kInk, 0.18f));
    // Tilts about the foot at (64, 118). The shadow is drawn before the group opens, so it stays
    // flat on the ground.
    svg.beginGroup(fmt::format("rotate({:.1f} 64 118)", frame.lean));
    const float lift = frame.bob;
    // The height gives back what lift takes from the top, so the bottom stays at 118: a lift of -6
    // makes the stem start at 60 and measure 58.
    svg.rect(44, 66 + lift, 40, 52 - lift, 16, Inked(frame.hurt ? "#ffffff" : "#fff1dc"));
    Eyes(svg, 86 + lift * 0.5f, 10, frame);
    Mouth(svg, 100 + lift * 0.5f, frame);
    const float capTop = 14 + lift - frame.stretch * 6;
    svg.path(
        fmt::format("M10,{0:.1f} Q12,{1:.1f} 64,{1:.1f} Q116,{1:.1f} 118,{0:.1f} Q64,{2:.1f} 10,{0:.1f} Z",
                    70 + lift, capTop, 80 + lift),
        Inked(frame.hurt ? "#ffb0a8" : "#ff5a4a", 4));
    for (auto [x, y, r] :
         std::array<std::array<float, 3>, 4>{{{38, 50, 7}, {64, 36, 8}, {92, 50, 7}, {62, 60, 4}}}) {
        svg.circle(x, y + lift, r, Filled("#ffffff", 0.9f));
    }
    svg.endGroup();
    HurtFlash(svg, frame);
    return svg;
}

Svg Golem(const Frame& frame) {
    Svg svg;
    svg.ellipse(64, 121, 42, 6, Filled(kInk, 0.2f));
    svg.beginGroup(fmt::format("rotate({:.1f} 64 118)", frame.lean));
    const std::string stone = frame.hurt ? "#d8d8e0" : "#a4a8b8";
    const float y = frame.bob;
    svg.rect(40, 100 + y * 0.3f, 18, 18, 5, Inked(stone));
    svg.rect(70, 100 + y * 0.3f, 18, 18, 5, Inked(stone));
    svg.rect(28, 44 + y, 72, 62, 16, Inked(stone));
    svg.path(fmt::format("M36,{0:.1f} Q50,{1:.1f} 64,{0:.1f} Q78,{1:.1f} 92,{0:.1f}", 52 + y, 44 + y),
             Stroked("#7ad06a", 7));
    svg.path(fmt::format("M48,{0:.1f} l6,8 l-4,8", 84 + y), Stroked(Shade(stone, -0.3f), 2.5f));
    Eyes(svg, 70 + y, 14, frame, "#5ae0f2");
    Mouth(svg, 88 + y, frame);
    // A strike raises both arms from 64 to 30, above the body's top edge at 44; y shifts arms and
    // body alike.
    const float armY = frame.strike ? 30 + y : 64 + y;
    svg.rect(8, armY, 22, 34, 10, Inked(Shade(stone, -0.1f)));
    svg.rect(98, frame.strike ? armY : 64 + y, 22, 34, 10, Inked(Shade(stone, -0.1f)));
    svg.endGroup();
    HurtFlash(svg, frame);
    return svg;
}

using Draw = Svg (*)(const Frame&);

// Puts seven pictures per enemy: two for each state in the table and one Hit frame. Hit is put
// separately because a table row holds exactly two frames.
void AddEnemy(Sink& sink, const char* name, Draw draw) {
    const std::array<std::pair<const char*, std::array<Frame, 2>>, 3> states{{
        {"Idle", {Frame{}, Frame{.bob = 3, .stretch = -0.3f}}},
        {"Run",
         {Frame{.bob = -6, .stretch = 0.4f, .lean = -8}, Frame{.bob = 2, .stretch = -0.3f, .lean = 6}}},
        {"Attack",
         {Frame{.bob = -4, .stretch = 0.5f, .lean = 8, .strike = true},
          Frame{.bob = 4, .stretch = -0.5f, .lean = -12, .strike = true}}},
    }};
    for (const auto& [state, frames] : states) {
        for (int i = 0; i < 2; ++i) {
            sink.put(fmt::format("Enemy/{}/{}/{}", name, state, i),
                     draw(frames[static_cast<std::size_t>(i)]));
        }
    }
    sink.put(fmt::format("Enemy/{}/Hit/0", name),
             draw(Frame{.bob = 2, .stretch = -0.2f, .lean = 10, .hurt = true}));
}

}  // namespace

void AddEnemies(Sink& sink) {
    AddEnemy(sink, "Slime", Slime);
    AddEnemy(sink, "Bat", Bat);
    AddEnemy(sink, "Mushroom", Mushroom);
    AddEnemy(sink, "Golem", Golem);
}

}  // namespace artgen
