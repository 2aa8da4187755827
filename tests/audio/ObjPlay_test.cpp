/*
 * Checks when and where ObjPlay makes an object sound, by counting the plays a silent backend
 * records. The fixture supplies the POP clip and an ObjSoundPlayer with one child source, and
 * MakeSounding adds the object with its ObjPlay. Running the runtime then moves the clock past the
 * start and repeat times. The last test leaves the sound player out to show that ObjPlay depends
 * on it.
 */
#include "audio/ObjPlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio/ObjSoundPlayer.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime.h"
#include "support/silent_audio.h"

namespace {

class ObjPlayTest : public ::testing::Test {
  protected:
    ObjPlayTest() {
        backend = &InstallSilentAudio(runtime);
        runtime.resources().add<engine::AudioClip>("SOUND/POP", engine::AudioClip::silent("POP", 0.1));
        engine::Scene& scene = runtime.scene();
        auto& player = scene.createObject("ObjSoundPlayer");
        // The child source is created before the player is added, so it is already there when the
        // player sets itself up.
        scene.createObject("source", &player.transform()).addComponent<engine::AudioSource>();
        player.addComponent<ObjSoundPlayer>();
    }

    ObjPlay& MakeSounding(bool repeating, bool active = true) {
        engine::Scene& scene = runtime.scene();
        // All fields, and the active flag, must be set before the object comes alive, because
        // ObjPlay acts on them as soon as it is enabled.
        scene.beginConstruction();
        auto& object = scene.createObject("bubble");
        object.transform().setPosition({1.0f, 2.0f, 3.0f});
        object.setActive(active);
        auto& play = object.addComponent<ObjPlay>();
        play.soundtype = SOUNDNAME::POP;
        play.Repeating = repeating;
        play.StartTime = 1.0f;
        play.RepeatTime = 2.0f;
        scene.endConstruction();
        return play;
    }

    std::size_t Plays() const { return backend->plays().size(); }

    engine::Runtime runtime;
    engine::SilentAudioBackend* backend = nullptr;
};

TEST_F(ObjPlayTest, WithoutRepeatingItSoundsOnceAtOnceAtItsPosition) {
    MakeSounding(false);
    runtime.run(5.0);
    ASSERT_EQ(Plays(), 1u);
    EXPECT_EQ(backend->plays()[0].params.position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(backend->plays()[0].params.spatialBlend, 0.5f);
}

TEST_F(ObjPlayTest, RepeatingStartsAfterStartTimeAndRepeatsWhileActive) {
    auto& play = MakeSounding(true);
    // The seconds are increments: the clock reads 0.9, 1.1, 2.9, 3.1 and 5.1. Plays are due at 1
    // (StartTime), then every RepeatTime at 3 and 5.
    const std::pair<double, std::size_t> timeline[] = {{0.9, 0}, {0.2, 1}, {1.8, 1}, {0.2, 2}, {2.0, 3}};
    for (const auto& [seconds, plays] : timeline) {
        runtime.run(seconds);
        EXPECT_EQ(Plays(), plays) << "at " << runtime.clock().time();
    }

    play.gameObject().setActive(false);
    // Two more repeats would fall due in these five seconds if hiding the object did not stop
    // them.
    runtime.run(5.0);
    EXPECT_EQ(Plays(), 3u);

    // Active again, the wait for the first repeat starts over.
    play.gameObject().setActive(true);
    runtime.run(0.9);
    EXPECT_EQ(Plays(), 3u);
    runtime.run(0.2);
    EXPECT_EQ(Plays(), 4u);
}

TEST_F(ObjPlayTest, InactiveObjectStaysSilentUntilShown) {
    auto& play = MakeSounding(false, false);
    runtime.run(1.0);
    EXPECT_EQ(Plays(), 0u);
    play.gameObject().setActive(true);
    runtime.run(0.1);
    EXPECT_EQ(Plays(), 1u);
}

// Everything a sound needs is there (the clip, a backend, an audio source on
// the object itself) except the sound player, through which alone it sounds.
TEST(ObjPlayAlone, WithoutASoundPlayerNothingSounds) {
    engine::Runtime runtime;
    auto silent = std::make_unique<engine::SilentAudioBackend>();
    // Moving the unique_ptr hands over ownership but leaves the backend object where it is, so
    // this reference stays valid while the runtime keeps it.
    const engine::SilentAudioBackend& backend = *silent;
    runtime.audio().setBackend(std::move(silent));
    runtime.resources().add<engine::AudioClip>("SOUND/POP", engine::AudioClip::silent("POP", 0.1));
    auto& object = runtime.scene().createObject("bubble");
    object.addComponent<engine::AudioSource>();
    auto& play = object.addComponent<ObjPlay>();
    play.soundtype = SOUNDNAME::POP;
    play.Repeating = true;
    play.StartTime = 0.1f;
    play.RepeatTime = 0.2f;
    runtime.run(1.0);

    // Calling the repeat step directly covers it without relying on the timer.
    play.RepeatSound();
    runtime.run(1.0);

    EXPECT_TRUE(backend.plays().empty());
}

}  // namespace
