#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "audio/SOUNDNAME.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/single_instance.h"
#include "platform/engine_preferences.h"

// Plays the sound effects on a pool of sources, the children of its object,
// each play on the next source so the oldest sound is the one cut off.
class ObjSoundPlayer : public engine::Component {
  public:
    using ClipRef = std::shared_ptr<const engine::AudioClip>;

    static inline engine::SingleInstance<ObjSoundPlayer> current;

    // Holds "EVolume"; set by the scene before awake. Without it the volume reads 1 and nothing is stored.
    platform::EnginePreferences* EnginePrefs = nullptr;

    float EVolume = 1.0f;
    std::array<ClipRef, static_cast<std::size_t>(SOUNDNAME::END)> audioArray{};
    std::vector<engine::Handle<engine::AudioSource>> GamePlaySound;
    int PlayIndex = 0;
    ClipRef tmpobj;

    void awake() override;

    // Null for NONE, END, any other value outside the sounds, and a clip not (yet) in the resources.
    ClipRef Getclip(SOUNDNAME type);
    void SoundPlay(SOUNDNAME type, float vol);
    void SoundPlay(SOUNDNAME type, engine::GameObject& position);
    void SoundPlay(int type);
    // A flat play on the registered player; nothing while none is registered.
    static void PlayOnCurrent(SOUNDNAME type, float vol);

    void RefreshVolume();
    void SetVolume(float val);
    float GetEvolume();

  private:
    void BuildPool();
    // The source the next play uses, or null when the pool is empty or that source is gone.
    engine::AudioSource* NextSource() const;
    void AdvancePlayIndex();
};
