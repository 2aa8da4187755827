#pragma once

#include "engine/picture.h"
#include "engine/ui/image.h"

namespace engine {
class Resources;
}
namespace engine::ui {
class Slider;
}

// Which picture each window, panel, button, tab, plate and bubble is stretched from, and how large its
// corners show, so every screen's frames come from one set in the art's own style. The pictures are
// drawn near white; the widget's colour (scenes/Palette.h) tints them.
namespace scenes::frames {

struct Frame {
    const char* picture;
    // The corners' side in the picture's 128 pixels, and on the canvas.
    float border;
    float shown;
};

inline constexpr Frame kWindow{"Ui/Panel", 40.0f, 30.0f};
inline constexpr Frame kRow{"Ui/Row", 34.0f, 18.0f};
inline constexpr Frame kInset{"Ui/Inset", 34.0f, 18.0f};
inline constexpr Frame kSlot{"Ui/Slot", 36.0f, 16.0f};
inline constexpr Frame kButton{"Ui/Button", 40.0f, 20.0f};
inline constexpr Frame kTab{"Ui/Tab", 40.0f, 18.0f};
// A pill: the corners meet in the middle of its height, so both ends stay round.
inline constexpr Frame kPlate{"Ui/Plate", 60.0f, 40.0f};
// Stretched whole, tail and all: it is only ever shown about square.
inline constexpr Frame kBubble{"Ui/Bubble", 0.0f, 0.0f};

// Gives `image` the frame's picture, stretched in nine pieces where the frame has corners.
engine::ui::Image& Dress(engine::ui::Image& image, const Frame& frame);

// A slider or gauge with a sunken track, a rounded fill and a button for a handle, each in its own colour.
void DressSlider(engine::ui::Slider& slider);

// A star of an equipment piece's grade, one for the whole runtime.
engine::PictureRef GradeStar(engine::Resources& resources);

}  // namespace scenes::frames
