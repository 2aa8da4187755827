#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/midi_music.h"

namespace {

// SDL's dummy audio driver: the mixer runs as with a device, heard by nobody.
struct DummyAudio {
    bool open = false;
    DummyAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    ~DummyAudio() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST(MidiMusic, TheBattleClipPlaysItsMidiLoopAndOtherClipsAreNotMusic) {
    // The install script puts the sound font in place; without it the music would be silent.
    ASSERT_FALSE(frontend::MidiMusic::soundFont().empty());
    DummyAudio audio;
    ASSERT_TRUE(audio.open) << Mix_GetError();
    frontend::MidiMusic music{assets::AssetCatalog(assets::AssetCatalog::sourceFolder())};
    const auto battle = engine::AudioClip::silent("Battle", 60.0);
    const auto hit = engine::AudioClip::silent("HIT1", 0.2);
    engine::SoundParams params;
    params.loop = true;
    params.volume = 0.5f;

    EXPECT_FALSE(music.start(7, *hit, params));
    EXPECT_FALSE(Mix_PlayingMusic());
    ASSERT_TRUE(music.start(3, *battle, params));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // Another source's stop and volume are not the music's.
    EXPECT_FALSE(music.stop(7));
    params.volume = 1.0f;
    EXPECT_FALSE(music.update(7, params));
    EXPECT_TRUE(music.update(3, params));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_TRUE(music.stop(3));
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
