#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "frontend/sdl_audio_backend.h"

// The mixer's backend on SDL's dummy audio driver, which mixes in real time as
// with a device, heard by nobody.
struct DummyMixer {
    DummyMixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        backend = frontend::SdlAudioBackend::open();
    }
    ~DummyMixer() {
        backend.reset();
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    DummyMixer(const DummyMixer&) = delete;
    DummyMixer& operator=(const DummyMixer&) = delete;

    // A steady mono square wave of a second.
    static std::shared_ptr<const engine::AudioClip> tone() {
        std::vector<std::int16_t> samples(44100);
        for (std::size_t at = 0; at < samples.size(); ++at) {
            samples[at] = (at / 50) % 2 == 0 ? 8000 : -8000;
        }
        return engine::AudioClip::fromSamples("tone", std::move(samples), 44100, 1);
    }

    bool started = false;
    std::unique_ptr<frontend::SdlAudioBackend> backend;
};
