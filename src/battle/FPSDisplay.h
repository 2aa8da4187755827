#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/ui/text.h"

// The battle's statistics panel: a smoothed frame rate and the damage-per-second
// meter that every hit feeds.
class FPSDisplay : public engine::Component {
  public:
    static inline engine::SingleInstance<FPSDisplay> current;

    static constexpr float kSmoothing = 0.1f;
    static constexpr float kWindowSeconds = 30.0f;

    float deltaTime = 0.0f;
    float totaldamage = 0.0f;
    float timer = 1.0f;
    // Holds the meter's window clock from an enemy's fall until the next hit.
    bool StopDps = true;
    engine::Handle<engine::ui::Text> DpsText;
    engine::Handle<engine::ui::Text> fpsText;

    void awake() override;
    void update() override;

    void AddDamage(float damage);

    // A rate as a whole number, rounded the way the frame-rate readout has always
    // shown it: from its first seven significant digits, halves away from zero.
    static std::string WholeNumberText(float value);
    // The number WholeNumberText shows, worked out without formatting where
    // the seven-digit cut cannot change it: a value from 0 below a million that
    // lies farther from a half than the cut can move it. Empty otherwise.
    static std::optional<double> PlainWholeNumber(float value);

  private:
    float shownRate_ = -1.0f;
    // The whole number of the rate shown, while it is known without formatting.
    std::optional<double> shownWhole_;
    void ShowRate(engine::ui::Text& text, float rate);
    void ShowDps();
};
