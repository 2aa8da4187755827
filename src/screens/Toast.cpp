/*
 * Places one message box near a point, shows it at full strength and hands it to a routine that
 * waits, fades it and hides it. `running_` holds the id of that routine, so a newer message can
 * stop the older one's fade. Disabling the component clears the id and hides the box.
 */
#include "screens/Toast.h"

#include <algorithm>

#include "engine/game_clock.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr float kBackingAlpha = 0.85f;

}  // namespace

void Toast::awake() {
    current.claim(*this, "Not Single Toast");
    if (auto* box = Backing.get()) {
        box->gameObject().hide();
    }
}

void Toast::onDisable() {
    running_.reset();
    if (auto* box = Backing.get()) {
        box->gameObject().hide();
    }
}

void Toast::Show(const std::string& text, glm::vec2 near) {
    auto* box = Backing.get();
    auto* line = MessageText.get();
    if (box == nullptr || line == nullptr || text.empty() || !gameObject().activeInHierarchy()) {
        return;
    }
    line->setText(text);
    auto* rect = box->getComponent<engine::ui::RectTransform>();
    const glm::vec2 half = rect->sizeDelta() * 0.5f;
    // Clamping the centre by half the box keeps its edges on the canvas: for a box 100 high on a
    // canvas 1280 high, a tap at y 1270 lifts to 1360 and is held at 1230.
    const glm::vec2 centre = glm::clamp(near + glm::vec2(0.0f, kLift), half, CanvasSize - half);
    // `centre` is the box's middle but the position set is its pivot's; a pivot of (0, 0) moves it
    // down and left by half the size.
    rect->setCanvasPosition(centre + (rect->pivot() - glm::vec2(0.5f)) * rect->sizeDelta());
    box->gameObject().show();
    SetAlpha(1.0f);
    // Left running, the older routine would go on dimming the box and hide the new message early.
    if (running_) {
        stopRoutine(*running_);
    }
    running_ = startRoutine(FadeOut());
}

void Toast::ShowAtPointer(const std::string& text) { Show(text, runtime().input().pointerPosition()); }

std::string Toast::Shown() const {
    const auto* box = Backing.get();
    const auto* line = MessageText.get();
    return box != nullptr && line != nullptr && box->gameObject().activeSelf() ? line->text() : std::string();
}

void Toast::ShowOnCurrent(const std::string& text) {
    if (auto* toast = current.get()) {
        toast->ShowAtPointer(text);
    }
}

engine::Routine Toast::FadeOut() {
    co_await engine::WaitSeconds{kShownSeconds};
    for (float age = 0.0f; age < kFadeSeconds; age += clock().deltaTime()) {
        // Halfway through the fade, at 0.25 s, this is 0.5: the text stands at 0.5 and the backing
        // at 0.425.
        SetAlpha(1.0f - age / kFadeSeconds);
        co_await engine::NextFrame{};
    }
    running_.reset();
    if (auto* box = Backing.get()) {
        box->gameObject().hide();
    }
}

void Toast::SetAlpha(float alpha) {
    if (auto* box = Backing.get()) {
        box->setAlpha(kBackingAlpha * alpha);
    }
    if (auto* line = MessageText.get()) {
        line->setAlpha(alpha);
    }
}
