#include "battle/FPSDisplay.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/game_clock.h"
#include "engine/math.h"

void FPSDisplay::awake() {
    // A duplicate keeps its own meter running; only calls through current reach the first.
    current.claim(*this, "Not Single FPSDisplay");
    invokeRepeating([this] { ShowDps(); }, 1.0f, 1.0f);
}

void FPSDisplay::update() {
    const float frame = clock().deltaTime();
    if (frame == 0.0f) {
        return;
    }
    deltaTime = deltaTime + (frame - deltaTime) * kSmoothing;
    // The smoothed rate settles within a few frames; formatting it again each frame would cost more than the
    // rest of the frame.
    const float rate = 1.0f / deltaTime;
    if (auto* text = fpsText.get(); text != nullptr && !(rate == shownRate_)) {
        text->setText(WholeNumberText(rate) + " fps");
        shownRate_ = rate;
    }
    if (StopDps) {
        return;
    }
    timer = timer + frame;
    // Folding the window into a one-second average lets old damage fade out instead of vanishing.
    if (timer >= kWindowSeconds) {
        totaldamage = totaldamage / timer;
        timer = 1.0f;
    }
}

void FPSDisplay::AddDamage(float damage) { totaldamage = totaldamage + damage; }

void FPSDisplay::ShowDps() {
    if (auto* text = DpsText.get()) {
        text->setText("DPS " + std::to_string(engine::roundHalfToEven(totaldamage / timer)));
    }
}

std::string FPSDisplay::WholeNumberText(float value) {
    if (!std::isfinite(value)) {
        return fmt::format("{}", value);
    }
    // A float is first cut to seven significant digits, so 59.4999997 already reads 59.50000 and shows 60.
    const std::string digits = fmt::format("{:.7g}", value);
    double shortened = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shortened);
    return fmt::format("{:.0f}", std::round(shortened));
}
