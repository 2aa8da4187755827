#include "screens/Pop.h"

#include "engine/game_clock.h"
#include "engine/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void Pop::Play() {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    if (running_) {
        stopRoutine(*running_);
        Apply(0.0f);
    }
    if (auto* text = getComponent<engine::ui::Text>()) {
        restingFont_ = text->fontSize();
    } else if (auto* rect = getComponent<engine::ui::RectTransform>()) {
        restingSize_ = rect->sizeDelta();
        restingPosition_ = rect->anchoredPosition();
    }
    running_ = startRoutine(Bounce());
}

// Hidden mid-bounce, the routine ends with it: the widget must not stay swollen.
void Pop::onDisable() {
    if (running_) {
        Apply(0.0f);
        running_.reset();
    }
}

engine::Routine Pop::Bounce() {
    // Full at once, so the answer shows in the very frame of the tap, then easing back.
    for (float age = 0.0f; age < kSeconds; age += clock().deltaTime()) {
        const float left = 1.0f - age / kSeconds;
        Apply(kSwell * left * left);
        co_await engine::NextFrame{};
    }
    Apply(0.0f);
    running_.reset();
}

void Pop::Apply(float swell) {
    swell_ = swell;
    if (auto* text = getComponent<engine::ui::Text>()) {
        text->setFontSize(engine::roundHalfToEven(static_cast<float>(restingFont_) * (1.0f + swell)));
    } else if (auto* rect = getComponent<engine::ui::RectTransform>()) {
        // About its centre, wherever its pivot is.
        const glm::vec2 growth = restingSize_ * swell;
        rect->setSizeDelta(restingSize_ + growth);
        rect->setAnchoredPosition(restingPosition_ - growth * (glm::vec2(0.5f) - rect->pivot()));
    }
}
