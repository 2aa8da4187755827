/*
 * Covers what the audio system does for all sources together: pausing, handing starts and changes
 * to the backend, swapping backends and choosing the listener. Most tests use AudioScene and read
 * the recording SilentAudioBackend after stepping frames. The system compares nothing until a
 * frame runs, so several calls made between two frames reach the backend as one final state. As a
 * sound's first frame leaves it at 0 s, its time is one frame less than the frames stepped since
 * play(). The last test checks the clips themselves.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_test_scene.h"

namespace {

using audio_test::AudioScene;
constexpr double kFrame = 1.0 / 60.0;

TEST(AudioSystem, PauseHoldsEverySourceAndResumesWhereItWas) {
    AudioScene audio;
    auto& source = audio.source("music", 0.5);
    source.play();
    // The first frame starts the sound and the other ten move it on, so the time held through the
    // pause is 10/60 s.
    audio.frames(11);
    const double before = source.time();

    audio.runtime.audio().setPaused(true);
    audio.frames(60);
    EXPECT_TRUE(audio.backend->paused());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), before);

    audio.runtime.audio().setPaused(false);
    audio.frames(1);
    EXPECT_FALSE(audio.backend->paused());
    EXPECT_NEAR(source.time(), before + kFrame, 1e-9);
    // 10 frames heard before the pause, 1 after: 19 more reach the clip's end.
    audio.frames(18);
    // 1 + 18 frames since the resume bring the sound to 29/60 s, one frame short of its 0.5 s.
    EXPECT_TRUE(source.isPlaying());
    audio.frames(1);
    EXPECT_FALSE(source.isPlaying());
    // Resuming goes on with the same sound; a second play here would mean it had been started
    // anew.
    EXPECT_EQ(audio.backend->plays().size(), 1u);
}

TEST(AudioSystem, PlaysAskedForDuringThePauseStartOnResumeFromTheirBeginning) {
    AudioScene audio;
    auto& source = audio.source("bgm", 30.0);
    audio.runtime.audio().setPaused(true);
    // The source is asked to play while the pause is already on, so the backend must hear nothing
    // until it ends.
    source.play();
    audio.frames(30);
    EXPECT_TRUE(audio.backend->plays().empty());

    audio.runtime.audio().setPaused(false);
    audio.frames(1);
    ASSERT_EQ(audio.backend->plays().size(), 1u);
    EXPECT_DOUBLE_EQ(audio.backend->plays()[0].offsetSeconds, 0.0);
    // Frames count from 1, so after 30 paused ones the start falls in frame 31, and at offset 0
    // rather than 0.5 s.
    EXPECT_EQ(audio.backend->plays()[0].frame, 31);
}

TEST(AudioSystem, PauseOutlivesTheScene) {
    AudioScene audio;
    audio.runtime.registerScene("next", [](engine::Scene&) {});
    audio.runtime.audio().setPaused(true);
    // The pause belongs to the audio system, which stays when the runtime changes scenes.
    audio.runtime.loadScene("next");
    audio.frames(1);
    EXPECT_TRUE(audio.runtime.audio().paused());
    EXPECT_TRUE(audio.backend->paused());
}

TEST(AudioSystem, BackendHearsEachStartWithTheSettingsOfTheFrameItSounds) {
    AudioScene audio;
    auto& parent = audio.runtime.scene().createObject("pool");
    // The parent is moved off the origin so that local and world positions differ in what the
    // backend receives.
    parent.transform().setPosition({1.0f, 0.0f, 0.0f});
    auto& flat =
        audio.runtime.scene().createObject("flat", &parent.transform()).addComponent<engine::AudioSource>();
    auto& placed =
        audio.runtime.scene().createObject("placed", &parent.transform()).addComponent<engine::AudioSource>();
    // Two empty frames, which put the plays below in frame 3 at 3/60 s.
    audio.frames(2);

    // As a pooled player does it: start first, then the volume, in the same frame.
    flat.setClip(engine::AudioClip::silent("HIT1", 0.4));
    flat.setSpatialBlend(0.0f);
    flat.play();
    flat.setVolume(0.3f);
    placed.setClip(engine::AudioClip::silent("SHOOT", 0.4));
    placed.setSpatialBlend(0.5f);
    placed.transform().setPosition({4.0f, 2.0f, -3.0f});
    placed.play();
    audio.frames(1);

    ASSERT_EQ(audio.backend->plays().size(), 2u);
    const engine::PlayedSound& hit = audio.backend->plays()[0];
    EXPECT_EQ(hit.source, flat.id());
    EXPECT_EQ(hit.clip, "HIT1");
    EXPECT_FLOAT_EQ(hit.params.volume, 0.3f);
    EXPECT_FLOAT_EQ(hit.params.spatialBlend, 0.0f);
    // The child was never moved, so its world position is its parent's.
    EXPECT_EQ(hit.params.position, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(hit.frame, 3);
    EXPECT_NEAR(hit.time, 3 * kFrame, 1e-9);
    const engine::PlayedSound& shot = audio.backend->plays()[1];
    EXPECT_EQ(shot.clip, "SHOOT");
    EXPECT_FLOAT_EQ(shot.params.volume, 1.0f);
    EXPECT_FLOAT_EQ(shot.params.spatialBlend, 0.5f);
    // setPosition takes a world position: were it local, the parent's offset would make this (5,
    // 2, -3).
    EXPECT_EQ(shot.params.position, glm::vec3(4.0f, 2.0f, -3.0f));
}

TEST(AudioSystem, ChangesToASoundingSourceReachTheBackend) {
    AudioScene audio;
    auto& source = audio.source("bgm", 30.0);
    source.play();
    audio.frames(1);

    source.setMute(true);
    source.transform().setPosition({0.0f, 5.0f, 0.0f});
    audio.frames(1);
    const engine::PlayedSound* now = audio.backend->sounding(source.id());
    ASSERT_NE(now, nullptr);
    // Muting reaches the backend as volume 0, not as a stop, so the sound keeps its place while it
    // cannot be heard.
    EXPECT_FLOAT_EQ(now->params.volume, 0.0f);
    EXPECT_EQ(now->params.position, glm::vec3(0.0f, 5.0f, 0.0f));

    source.setMute(false);
    source.setVolume(0.25f);
    audio.frames(1);
    EXPECT_FLOAT_EQ(audio.backend->sounding(source.id())->params.volume, 0.25f);
    // All these changes went to the sound already running, without a new start.
    EXPECT_EQ(audio.backend->plays().size(), 1u);
}

TEST(AudioSystem, ANewBackendTakesOverWhatIsSoundingWhereItHasGot) {
    AudioScene audio;
    auto& source = audio.source("bgm", 30.0, true);
    source.play();
    audio.frames(31);

    auto next = std::make_unique<engine::SilentAudioBackend>();
    // Ownership moves into the audio system on the next line, so the raw pointer for reading the
    // record is taken first.
    engine::SilentAudioBackend* taken = next.get();
    audio.runtime.audio().setBackend(std::move(next));
    // The scene's pointer has to follow, as it would otherwise still refer to the replaced
    // backend.
    audio.backend = taken;
    audio.frames(1);
    ASSERT_EQ(taken->plays().size(), 1u);
    // After 31 frames the looping sound was at 30/60 s. It is handed over in the 32nd, which first
    // moves it on to 31/60 s.
    EXPECT_NEAR(taken->plays()[0].offsetSeconds, 31 * kFrame, 1e-9);
    EXPECT_TRUE(taken->plays()[0].params.loop);
}

// A headless game runs for days: the backend it gets when none is chosen must
// not keep a record of every sound, as the recording one for tests does.
TEST(AudioSystem, TheBackendOfARunWithoutSoundKeepsNoRecord) {
    engine::AudioSystem fresh;
    EXPECT_EQ(dynamic_cast<engine::SilentAudioBackend*>(&fresh.backend()), nullptr);
    // Passing null is allowed and leaves the system with a usable backend, again not the recording
    // one.
    fresh.setBackend(nullptr);
    EXPECT_EQ(dynamic_cast<engine::SilentAudioBackend*>(&fresh.backend()), nullptr);
}

// The soundless backend is told no changes, so one that takes over must still
// hear every source and the listener as they are now, not as they started.
TEST(AudioSystem, ABackendTakingOverFromTheSoundlessOneHearsTheLatestSettings) {
    // A plain runtime instead of AudioScene, whose constructor would already have put the
    // recording backend in place.
    engine::Runtime runtime;
    auto& camera = runtime.scene().createObject("camera");
    camera.addComponent<engine::AudioListener>();
    auto& source = runtime.scene().createObject("bgm").addComponent<engine::AudioSource>();
    source.setClip(engine::AudioClip::silent("bgm-clip", 30.0));
    source.play();
    runtime.stepSeconds(kFrame);

    // These changes come after the sound has started, so a new backend given only the starting
    // settings would miss them.
    source.setVolume(0.5f);
    source.transform().setPosition({1.0f, 2.0f, 3.0f});
    camera.transform().setPosition({0.0f, 4.0f, 0.0f});
    runtime.stepSeconds(kFrame);

    auto recording = std::make_unique<engine::SilentAudioBackend>();
    engine::SilentAudioBackend* taken = recording.get();
    runtime.audio().setBackend(std::move(recording));
    runtime.stepSeconds(kFrame);
    ASSERT_EQ(taken->plays().size(), 1u);
    EXPECT_FLOAT_EQ(taken->plays()[0].params.volume, 0.5f);
    EXPECT_EQ(taken->plays()[0].params.position, glm::vec3(1.0f, 2.0f, 3.0f));
    ASSERT_TRUE(taken->listener().has_value());
    EXPECT_EQ(taken->listener()->position, glm::vec3(0.0f, 4.0f, 0.0f));
}

TEST(AudioSystem, ListenerIsTheFirstActiveOneOrNone) {
    AudioScene audio;
    audio.frames(1);
    EXPECT_FALSE(audio.backend->listener().has_value());

    auto& camera = audio.runtime.scene().createObject("camera");
    camera.transform().setPosition({0.0f, 2.0f, -3.0f});
    camera.addComponent<engine::AudioListener>();
    auto& spare = audio.runtime.scene().createObject("spare");
    spare.transform().setPosition({9.0f, 9.0f, 9.0f});
    spare.addComponent<engine::AudioListener>();
    audio.frames(1);
    ASSERT_TRUE(audio.backend->listener().has_value());
    // Both listeners are active, and the one created first is used.
    EXPECT_EQ(audio.backend->listener()->position, glm::vec3(0.0f, 2.0f, -3.0f));

    camera.hide();
    audio.frames(1);
    // With the camera hidden the choice falls to the next active listener; it is made anew in each
    // frame.
    EXPECT_EQ(audio.backend->listener()->position, glm::vec3(9.0f, 9.0f, 9.0f));
    spare.hide();
    audio.frames(1);
    EXPECT_FALSE(audio.backend->listener().has_value());
}

TEST(AudioClip, LengthComesFromTheSamplesAndBadClipsAreRefused) {
    // The 44100 samples count both channels: 22050 for each, at 44100 a second, make 0.5 s.
    auto stereo = engine::AudioClip::fromSamples("tone", std::vector<std::int16_t>(2 * 22050), 44100, 2);
    EXPECT_DOUBLE_EQ(stereo->length(), 0.5);
    EXPECT_TRUE(stereo->hasSamples());
    EXPECT_FALSE(engine::AudioClip::silent("placeholder", 1.25)->hasSamples());

    EXPECT_THROW(engine::AudioClip::silent("bad", -1.0), std::invalid_argument);
    // Three samples cannot be shared evenly between two channels. In the next case the count is
    // right, so the rate of 0 is the only fault.
    EXPECT_THROW(engine::AudioClip::fromSamples("bad", std::vector<std::int16_t>(3), 44100, 2),
                 std::invalid_argument);
    EXPECT_THROW(engine::AudioClip::fromSamples("bad", std::vector<std::int16_t>(4), 0, 2),
                 std::invalid_argument);
}

}  // namespace
