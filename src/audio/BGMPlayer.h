#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"
#include "platform/engine_preferences.h"

namespace engine {
class AudioSource;
}

// The background music: the audio source on this player's own object, looping.
class BGMPlayer : public engine::Component {
  public:
    static inline engine::SingleInstance<BGMPlayer> current;

    // Holds "BVolume"; set by the scene before awake. Without it the volume reads 1 and nothing is stored.
    platform::EnginePreferences* EnginePrefs = nullptr;

    void awake() override;

    void RefreshVolume();
    void SetVolume(float val);
    void StopBGM();

  private:
    engine::AudioSource* MusicSource() const;
};
