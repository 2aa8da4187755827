/*
 * Formats whole finite floats with no decimal places, and everything else, infinities and NaN
 * included, in shortest form.
 */
#include "screens/FloatText.h"

#include <cmath>

#include "engine/float_text.h"

std::string FloatText(float value) {
    const std::string text = std::isfinite(value) && std::trunc(value) == value
                                 ? engine::FloatPlacesText(value, 0)
                                 : engine::FloatShortestText(value);
    // Negative zero counts as whole; its sign is dropped here.
    return text == "-0" ? "0" : text;
}
