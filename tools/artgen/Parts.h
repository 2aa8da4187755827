#pragma once

#include <string>

#include "Svg.h"

// Small drawings more than one family of pictures uses.
namespace artgen {

// A cat's paw print centred on (x, y), `size` across.
void PawPrint(Svg& svg, float x, float y, float size, const std::string& colour);
// A round-bellied potion bottle standing on (x, y + 0.5 size).
void Potion(Svg& svg, float x, float y, float size, const std::string& liquid);
void Clock(Svg& svg, float x, float y, float r);
void Hourglass(Svg& svg, float x, float y, float size);
// A four-pointed twinkle.
void Sparkle(Svg& svg, float x, float y, float r, const std::string& colour);
// The soft white shine on round things, upper left of (x, y) with radius r.
void Shine(Svg& svg, float x, float y, float r);
// A round badge behind an icon.
void Badge(Svg& svg, const std::string& colour);

}  // namespace artgen
