/*
 * Holds a text's font size at 1 or more.
 */
#include "engine/ui/text.h"

#include <algorithm>

namespace engine::ui {

void Text::setFontSize(int size) { fontSize_ = std::max(size, 1); }

}  // namespace engine::ui
