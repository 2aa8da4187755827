#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Just enough SVG for the pictures: shapes, groups, gradients. Everything
// stays inside what SDL2_image's SVG reader draws (no text, clips, masks or filters).
namespace artgen {

// The one outline colour and weight every picture shares; it is what makes the set look like one family.
inline constexpr const char* kInk = "#5a3e3e";
inline constexpr float kLine = 3.5f;

struct Paint {
    std::string fill = "none";
    std::string stroke = "none";
    float width = 0.0f;
    float opacity = 1.0f;

    std::string attributes() const;
};

// Filled and outlined in ink.
Paint Inked(std::string fill, float width = kLine);
Paint Filled(std::string fill, float opacity = 1.0f);
Paint Stroked(std::string colour, float width, float opacity = 1.0f);

class Svg {
  public:
    Svg(int width = 128, int height = 128) : width_(width), height_(height) {}

    Svg& raw(std::string_view element);
    Svg& circle(float cx, float cy, float r, const Paint& paint);
    Svg& ellipse(float cx, float cy, float rx, float ry, const Paint& paint);
    Svg& rect(float x, float y, float w, float h, float radius, const Paint& paint);
    Svg& path(std::string_view d, const Paint& paint);
    Svg& line(float x1, float y1, float x2, float y2, const Paint& paint);
    // A star of `points` points; inner radius as a share of the outer one.
    Svg& star(float cx, float cy, float r, int points, float inner, const Paint& paint);
    Svg& beginGroup(std::string_view transform);
    Svg& endGroup();
    // Vertical gradient from `top` to `bottom`, usable as fill "url(#id)".
    Svg& verticalGradient(std::string_view id, std::string_view top, std::string_view bottom);
    // Round light from the upper left, for balls and gems.
    Svg& radialGradient(std::string_view id, std::string_view centre, std::string_view edge);

    std::string text() const;

  private:
    int width_;
    int height_;
    std::string defs_;
    std::string body_;
};

// "#rrggbb" mixed towards white (amount > 0) or black (amount < 0).
std::string Shade(std::string_view colour, float amount);
// "#rrggbb" part way from `from` (0) to `to` (1).
std::string Mix(std::string_view from, std::string_view to, float share);

}  // namespace artgen
