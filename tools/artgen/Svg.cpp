/*
 * Builds an SVG document as text. Shape calls format one element each and append it to a body,
 * gradient calls append to a separate list of definitions, and text() joins both inside the root
 * element. A Paint turns itself into the attributes each shape carries. Colours are "#rrggbb"
 * strings, which Shade and Mix take apart, blend channel by channel and write back.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace artgen {

// The fill is written even when it is "none", because SVG fills a shape with black if the
// attribute is absent. Stroke and opacity are left out when they would change nothing.
std::string Paint::attributes() const {
    std::string out = fmt::format(R"(fill="{}")", fill);
    if (stroke != "none") {
        out += fmt::format(
            R"( stroke="{}" stroke-width="{:.2f}" stroke-linejoin="round" stroke-linecap="round")", stroke,
            width);
    }
    if (opacity < 1.0f) {
        out += fmt::format(R"( opacity="{:.2f}")", opacity);
    }
    return out;
}

Paint Inked(std::string fill, float width) { return {std::move(fill), kInk, width, 1.0f}; }
Paint Filled(std::string fill, float opacity) { return {std::move(fill), "none", 0.0f, opacity}; }
Paint Stroked(std::string colour, float width, float opacity) {
    return {"none", std::move(colour), width, opacity};
}

// The shape calls all end here, so the order of calls is the painting order. The text goes in as
// given, without escaping, and must be well-formed markup.
Svg& Svg::raw(std::string_view element) {
    body_ += element;
    body_ += '\n';
    return *this;
}

Svg& Svg::circle(float cx, float cy, float r, const Paint& paint) {
    return raw(
        fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" {}/>)", cx, cy, r, paint.attributes()));
}

Svg& Svg::ellipse(float cx, float cy, float rx, float ry, const Paint& paint) {
    return raw(fmt::format(R"(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" {}/>)", cx, cy, rx, ry,
                           paint.attributes()));
}

Svg& Svg::rect(float x, float y, float w, float h, float radius, const Paint& paint) {
    return raw(fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" {}/>)",
                           x, y, w, h, radius, paint.attributes()));
}

Svg& Svg::path(std::string_view d, const Paint& paint) {
    return raw(fmt::format(R"(<path d="{}" {}/>)", d, paint.attributes()));
}

Svg& Svg::line(float x1, float y1, float x2, float y2, const Paint& paint) {
    return raw(fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" {}/>)", x1, y1, x2, y2,
                           paint.attributes()));
}

Svg& Svg::star(float cx, float cy, float r, int points, float inner, const Paint& paint) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? r : r * inner;
        // Corners alternate between the outer and inner radius, and the -0.5 turns the first one
        // straight up. With 5 points, corner 1 is at pi * (0.2 - 0.5), or -54 degrees, on the
        // inner radius. The cast keeps the division from being done in whole numbers.
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / points - 0.5f);
        d += fmt::format("{}{:.1f},{:.1f} ", i == 0 ? 'M' : 'L', cx + radius * std::cos(angle),
                         cy + radius * std::sin(angle));
    }
    d += "Z";
    return path(d, paint);
}

Svg& Svg::beginGroup(std::string_view transform) {
    return raw(fmt::format(R"(<g transform="{}">)", transform));
}

Svg& Svg::endGroup() { return raw("</g>"); }

Svg& Svg::verticalGradient(std::string_view id, std::string_view top, std::string_view bottom) {
    defs_ += fmt::format(
        R"(<linearGradient id="{}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
        id, top, bottom);
    defs_ += '\n';
    return *this;
}

// Centre and radius are fractions of the filled shape's box, so the same definition suits a shape
// of any size.
Svg& Svg::radialGradient(std::string_view id, std::string_view centre, std::string_view edge) {
    defs_ += fmt::format(
        R"(<radialGradient id="{}" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient>)",
        id, centre, edge);
    defs_ += '\n';
    return *this;
}

// Changes nothing, so it can be called at any point. The defs block is written only if a gradient
// was added, and it comes before the shapes that refer to it.
std::string Svg::text() const {
    std::string out = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)", width_,
        height_);
    out += '\n';
    if (!defs_.empty()) {
        out += "<defs>\n" + defs_ + "</defs>\n";
    }
    out += body_;
    out += "</svg>\n";
    return out;
}

std::string Shade(std::string_view colour, float amount) {
    unsigned r = 0, g = 0, b = 0;
    // The copy into a string supplies the terminating zero that sscanf needs and a string_view
    // need not have. Channels that fail to parse stay 0.
    std::sscanf(std::string(colour).c_str(), "#%02x%02x%02x", &r, &g, &b);
    auto mix = [amount](unsigned c) {
        // A channel of 200 becomes 214 at 0.25 (200 + 55 * 0.25, rounded) and 150 at -0.25. The
        // clamp below covers amounts beyond -1 and 1.
        const float v = amount >= 0 ? c + (255.0f - c) * amount : c * (1.0f + amount);
        return static_cast<unsigned>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", mix(r), mix(g), mix(b));
}

std::string Mix(std::string_view from, std::string_view to, float share) {
    unsigned a[3] = {}, b[3] = {};
    std::sscanf(std::string(from).c_str(), "#%02x%02x%02x", &a[0], &a[1], &a[2]);
    std::sscanf(std::string(to).c_str(), "#%02x%02x%02x", &b[0], &b[1], &b[2]);
    unsigned mixed[3];
    for (int i = 0; i < 3; ++i) {
        // The cast to float comes before the subtraction, since unsigned values would wrap when
        // the target is darker. From 200 to 100 with share 0.25 gives 175. Nothing is clamped, so
        // share must stay between 0 and 1.
        mixed[i] = static_cast<unsigned>(std::lround(a[i] + (static_cast<float>(b[i]) - a[i]) * share));
    }
    return fmt::format("#{:02x}{:02x}{:02x}", mixed[0], mixed[1], mixed[2]);
}

}  // namespace artgen
