#include "scenes/Frames.h"

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace scenes::frames {

namespace {

constexpr int kFrameSide = 128;

}  // namespace

engine::ui::Image& Dress(engine::ui::Image& image, const Frame& frame) {
    image.setPicture(engine::Picture::sized(frame.picture, kFrameSide, kFrameSide));
    image.setNineSlice({frame.border, frame.shown});
    return image;
}

void DressSlider(engine::ui::Slider& slider) {
    if (auto* track = slider.getComponent<engine::ui::Image>()) {
        Dress(*track, kInset);
    }
    for (engine::ui::RectTransform* part : {slider.fillRect(), slider.handleRect()}) {
        auto* image = part != nullptr ? part->getComponent<engine::ui::Image>() : nullptr;
        if (image != nullptr) {
            Dress(*image, part == slider.fillRect() ? kPlate : kButton);
        }
    }
}

engine::PictureRef GradeStar() { return engine::Picture::sized("Ui/Star", kFrameSide, kFrameSide); }

}  // namespace scenes::frames
