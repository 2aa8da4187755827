#include "scenes/Frames.h"

namespace scenes::frames {

namespace {

constexpr int kFrameSide = 128;

}  // namespace

engine::ui::Image& Dress(engine::ui::Image& image, const Frame& frame) {
    image.setPicture(engine::Picture::sized(frame.picture, kFrameSide, kFrameSide));
    image.setNineSlice({frame.border, frame.shown});
    return image;
}

engine::PictureRef GradeStar() { return engine::Picture::sized("Ui/Star", kFrameSide, kFrameSide); }

}  // namespace scenes::frames
