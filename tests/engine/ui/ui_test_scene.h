#pragma once

#include <glm/vec2.hpp>

#include "engine/runtime.h"
#include "engine/ui/widget_factory.h"

namespace ui_test {

constexpr double kFrame = 1.0 / 60.0;

// A runtime with one canvas, and the pointer driven one frame per call.
struct UiScene {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.scene();
    engine::GameObject& canvas = engine::ui::makeCanvas(scene);

    void press(glm::vec2 at) {
        runtime.input().pressPointer(at);
        runtime.stepSeconds(kFrame);
    }
    void moveTo(glm::vec2 at) {
        runtime.input().movePointer(at);
        runtime.stepSeconds(kFrame);
    }
    void release(glm::vec2 at) {
        runtime.input().releasePointer(at);
        runtime.stepSeconds(kFrame);
    }
    void tap(glm::vec2 at) {
        press(at);
        release(at);
    }
};

}  // namespace ui_test
