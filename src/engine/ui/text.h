#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Where an alignment puts text across and down its box, in halves of the room left over:
// 0 at the left or top, 1 in the middle, 2 at the right or bottom.
int horizontalPlace(TextAlignment alignment);
int verticalPlace(TextAlignment alignment);

// A line or block of text drawn in its rect. Labels let the pointer through
// unless told otherwise, so a label on a button or slot never stands between
// the finger and the control.
class Text final : public Graphic {
  public:
    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    int fontSize() const { return fontSize_; }
    // Sizes below 1 become 1.
    void setFontSize(int size);

    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace engine::ui
