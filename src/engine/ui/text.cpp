/*
 * Splits an alignment into two independent steps, 0, 1 or 2 across and down, so UpperRight gives 2
 * across and 0 down. It also keeps the font size at 1 or more.
 */
#include "engine/ui/text.h"

#include <algorithm>

namespace engine::ui {

void Text::setFontSize(int size) { fontSize_ = std::max(size, 1); }

int horizontalPlace(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return 0;
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return 1;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return 2;
    }
    // Reached only by a value outside the enumerators, which then counts as left. With no default
    // label, a compiler can warn when a new enumerator has no case.
    return 0;
}

int verticalPlace(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return 0;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return 1;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return 2;
    }
    return 0;
}

}  // namespace engine::ui
