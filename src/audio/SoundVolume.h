#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "platform/engine_preferences.h"

namespace engine::ui {
class Slider;
}

// The settings panel's two volume sliders, music and effects.
class SoundVolume : public engine::Component {
  public:
    engine::Handle<engine::ui::Slider> BSlider;
    engine::Handle<engine::ui::Slider> ESlider;
    // Holds "BVolume" and "EVolume"; set by the scene before awake. Without it the sliders show 1.
    platform::EnginePreferences* EnginePrefs = nullptr;

    void onEnable() override;

    void SetBVolume(float data);
    void SetEVolume(float data);
};
