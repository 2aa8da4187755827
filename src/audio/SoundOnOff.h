#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "platform/secure_preferences.h"

namespace engine::ui {
class Toggle;
}

// The settings panel's switch for all sound. Careful: the stored "SoundOn" is 1
// while sound is OFF; any other value means on.
class SoundOnOff : public engine::Component {
  public:
    // May be empty: the switch is then applied without being shown.
    engine::Handle<engine::ui::Toggle> soundtoggle;
    // Holds "SoundOn"; set by the scene before awake. Without it sound is on and nothing is stored.
    platform::SecurePreferences* Prefs = nullptr;

    void start() override;

    // true: sound on.
    void SetOnoffSound(bool select);
};
