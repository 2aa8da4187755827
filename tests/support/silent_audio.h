#pragma once

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/runtime.h"

// Sends a runtime's sound to a backend that plays nothing and records every
// play, so a test can read what was heard.
inline engine::SilentAudioBackend& InstallSilentAudio(engine::Runtime& runtime) {
    auto silent = std::make_unique<engine::SilentAudioBackend>();
    engine::SilentAudioBackend& backend = *silent;
    runtime.audio().setBackend(std::move(silent));
    return backend;
}
