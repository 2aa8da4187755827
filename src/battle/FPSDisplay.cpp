#include "battle/FPSDisplay.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/float_text.h"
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
        ShowRate(*text, rate);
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

// After each battle load the smoothed rate changes in every frame for a couple
// of seconds while the whole number it shows stays the same for most of them.
void FPSDisplay::ShowRate(engine::ui::Text& text, float rate) {
    const std::optional<double> whole = PlainWholeNumber(rate);
    if (whole && shownWhole_ == whole) {
        return;
    }
    text.setText(WholeNumberText(rate) + " fps");
    shownWhole_ = whole;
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
    const double shortened = engine::ParseDecimal(digits).value_or(0.0);
    return fmt::format("{:.0f}", std::round(shortened));
}

// Seven significant digits move a value by at most half a unit of its seventh
// digit, which is below a millionth of the value. Farther than that from a half,
// the cut leaves the value on the same side of it, and the rounding is that of
// the value itself. Below a million a float still tells halves apart.
std::optional<double> FPSDisplay::PlainWholeNumber(float value) {
    constexpr double kLargest = 1e6;
    constexpr double kCutBound = 1e-6;
    const double exact = value;
    if (!(exact >= 0.0 && exact < kLargest)) {
        return std::nullopt;
    }
    const double fromHalf = std::fabs(exact - std::floor(exact) - 0.5);
    if (!(fromHalf > exact * kCutBound)) {
        return std::nullopt;
    }
    return std::round(exact);
}
