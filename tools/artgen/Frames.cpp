#include <string>

#include "Parts.h"
#include "Sink.h"

// The windows, panels, buttons, tabs, plates and bubbles the screens stretch over their boxes. Each is
// drawn near white, so the widget's own colour tints it: one picture serves every colour of button. The
// corners (kFrameBorder of the 128 pixels, on each side) hold everything that must not stretch; the
// edges and the middle are even along the way they stretch.
namespace artgen {

namespace {

// A soft shadow below the shape, so it sits on what is under it.
void Shadow(Svg& svg, float x, float y, float w, float h, float radius) {
    svg.rect(x, y + 6, w, h, radius, Filled("#3a2418", 0.28f));
}

Svg Panel() {
    Svg svg;
    Shadow(svg, 6, 6, 116, 112, 30);
    svg.verticalGradient("panel", "#fffdf8", "#f4ece0");
    svg.rect(6, 6, 116, 112, 30, Inked("url(#panel)", 5));
    // A bright rim inside the outline, as light catches a raised edge.
    svg.rect(13, 13, 102, 98, 23, Stroked("#ffffff", 3, 0.8f));
    return svg;
}

Svg Button() {
    Svg svg;
    Shadow(svg, 6, 8, 116, 110, 30);
    // The lower lip is the button's side: it makes it look pressable.
    svg.rect(6, 14, 116, 104, 30, Inked("#c4bcb4", 5));
    svg.verticalGradient("face", "#ffffff", "#eeeae6");
    svg.rect(6, 6, 116, 100, 30, Inked("url(#face)", 5));
    svg.rect(16, 13, 96, 22, 11, Filled("#ffffff", 0.75f));
    return svg;
}

Svg Row() {
    Svg svg;
    svg.rect(6, 8, 116, 114, 24, Filled("#3a2418", 0.18f));
    svg.rect(6, 6, 116, 112, 24, Inked("#fbf7f2", 3.5f));
    svg.rect(12, 12, 104, 100, 18, Stroked("#ffffff", 2.5f, 0.7f));
    return svg;
}

// Sunken into what holds it: shade along the top inside, light along the bottom.
Svg Inset() {
    Svg svg;
    svg.rect(6, 6, 116, 116, 26, Filled("#ffffff"));
    svg.rect(6, 6, 116, 116, 26, Stroked("#000000", 6, 0.22f));
    svg.rect(9, 9, 110, 30, 22, Filled("#000000", 0.10f));
    return svg;
}

Svg Slot() {
    Svg svg;
    svg.rect(6, 6, 116, 116, 30, Inked("#ffffff", 4));
    svg.rect(12, 12, 104, 30, 22, Filled("#000000", 0.12f));
    svg.rect(14, 100, 100, 14, 7, Filled("#ffffff", 0.5f));
    return svg;
}

// Rounded above, square below, so it stands on the panel it opens.
Svg Tab() {
    Svg svg;
    svg.verticalGradient("tab", "#ffffff", "#ece6e0");
    svg.path("M6,124 L6,36 Q6,6 36,6 L92,6 Q122,6 122,36 L122,124 Z", Inked("url(#tab)", 5));
    svg.rect(16, 13, 96, 20, 10, Filled("#ffffff", 0.75f));
    return svg;
}

// A price plate: a pill, round at both ends whatever its length.
Svg Plate() {
    Svg svg;
    svg.rect(6, 24, 116, 84, 42, Filled("#3a2418", 0.25f));
    svg.rect(6, 20, 116, 84, 42, Inked("#ffffff", 4));
    svg.rect(20, 27, 88, 16, 8, Filled("#ffffff", 0.8f));
    return svg;
}

// A speech bubble whose tail points down at the cat that speaks.
Svg Bubble() {
    Svg svg;
    const std::string outline =
        "M34,8 L94,8 Q122,8 122,36 L122,70 Q122,98 94,98 L76,98 L64,120 L52,98 L34,98 Q6,98 6,70 L6,36 "
        "Q6,8 34,8 Z";
    svg.beginGroup("translate(0,4)");
    svg.path(outline, Filled("#3a2418", 0.25f));
    svg.endGroup();
    svg.path(outline, Inked("#ffffff", 5));
    svg.rect(18, 16, 60, 14, 7, Filled("#ffffff", 0.9f));
    return svg;
}

// One grade star, golden with its shine, for the equipment's star rows.
Svg GradeStar() {
    Svg svg;
    svg.radialGradient("star", "#fff3a0", "#ffc21a");
    svg.star(64, 68, 58, 5, 0.48f, Inked("url(#star)", 6));
    svg.star(64, 68, 30, 5, 0.48f, Filled("#ffffff", 0.35f));
    Sparkle(svg, 44, 46, 8, "#ffffff");
    return svg;
}

}  // namespace

void AddFrames(Sink& sink) {
    sink.put("Ui/Panel", Panel());
    sink.put("Ui/Button", Button());
    sink.put("Ui/Row", Row());
    sink.put("Ui/Inset", Inset());
    sink.put("Ui/Slot", Slot());
    sink.put("Ui/Tab", Tab());
    sink.put("Ui/Plate", Plate());
    sink.put("Ui/Bubble", Bubble());
    sink.put("Ui/Star", GradeStar());
}

}  // namespace artgen
