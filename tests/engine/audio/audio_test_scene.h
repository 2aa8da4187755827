/*
 * Builds a runtime whose sound goes to a silent backend, makes objects that each carry a source
 * with a silent clip of a chosen length, and steps time in sixtieths of a second.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime.h"
#include "support/silent_audio.h"

namespace audio_test {

// A runtime whose sound goes to a backend the test can read.
struct AudioScene {
    engine::Runtime runtime;
    // Points at the backend InstallSilentAudio returns by reference; nothing here deletes it.
    engine::SilentAudioBackend* backend = nullptr;

    AudioScene() { backend = &InstallSilentAudio(runtime); }

    engine::AudioSource& source(const std::string& name, double clipSeconds, bool loop = false) {
        auto& source = runtime.scene().createObject(name).addComponent<engine::AudioSource>();
        source.setClip(engine::AudioClip::silent(name + "-clip", clipSeconds));
        source.setLoop(loop);
        return source;
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            runtime.stepSeconds(1.0 / 60.0);
        }
    }
};

}  // namespace audio_test
