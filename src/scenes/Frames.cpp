#include "scenes/Frames.h"

#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace scenes::frames {

namespace {

constexpr int kFrameSide = 128;

// One picture per name for the whole runtime: the battle is rebuilt after every fall of the hero, and a
// picture made anew for each of its framed widgets cost a headless hour some 11 M instructions.
engine::PictureRef Shared(engine::Resources& resources, const char* name) {
    if (engine::PictureRef found = resources.find<engine::Picture>(name)) {
        return found;
    }
    engine::PictureRef made = engine::Picture::sized(name, kFrameSide, kFrameSide);
    resources.add<engine::Picture>(name, made);
    return made;
}

engine::Resources& ResourcesOf(const engine::Component& widget) {
    return widget.gameObject().scene().runtime().resources();
}

}  // namespace

engine::ui::Image& Dress(engine::ui::Image& image, const Frame& frame) {
    image.setPicture(Shared(ResourcesOf(image), frame.picture));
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

engine::PictureRef GradeStar(engine::Resources& resources) { return Shared(resources, "Ui/Star"); }

}  // namespace scenes::frames
