/*
 * Checks how ObjSoundPlayer spreads sounds over its pool of child audio sources and which clip,
 * volume and blend each play gets. MakePlayer builds the player with a chosen number of sources,
 * AddClip registers clips under the path the player looks up, and Frame lets the runtime pass the
 * plays on to the silent backend, where the tests read them. So a test calls SoundPlay, then
 * Frame, then looks at the plays. The effect volume comes from the store under EVolume.
 */
#include "audio/ObjSoundPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "support/memory_stores.h"
#include "support/silent_audio.h"

namespace {

class ObjSoundPlayerTest : public ::testing::Test {
  protected:
    ObjSoundPlayerTest() { backend = &InstallSilentAudio(runtime); }

    // Sources are appended across calls, so with two players of one source each, index 0 belongs
    // to the first and index 1 to the second. The sources are created before the player is added,
    // and the construction bracket lets EnginePrefs be set before the player reads it.
    ObjSoundPlayer& MakePlayer(int sourceCount, const std::string& name = "ObjSoundPlayer") {
        engine::Scene& scene = runtime.scene();
        scene.beginConstruction();
        engine::GameObject& object = scene.createObject(name);
        for (int i = 0; i < sourceCount; ++i) {
            auto& child = scene.createObject(name + "/source" + std::to_string(i), &object.transform());
            sources.push_back(&child.addComponent<engine::AudioSource>());
        }
        auto& player = object.addComponent<ObjSoundPlayer>();
        player.EnginePrefs = &enginePrefs;
        scene.endConstruction();
        return player;
    }

    // Ten seconds is far longer than the few frames a test steps, so a sound is still sounding
    // when it is checked unless another play cuts it off.
    void AddClip(const std::string& name) {
        runtime.resources().add<engine::AudioClip>("SOUND/" + name, engine::AudioClip::silent(name, 10.0));
    }

    // The index counts through sources in creation order, and at() throws if it is out of range.
    engine::SourceId SourceId(int pool) const { return sources.at(static_cast<std::size_t>(pool))->id(); }

    void Frame() { runtime.stepSeconds(1.0 / 60); }

    // An empty list has no last element, so at least one play must have been recorded before this
    // is called.
    const engine::PlayedSound& LastPlay() const { return backend->plays().back(); }

    engine::Runtime runtime;
    engine::SilentAudioBackend* backend = nullptr;
    MemoryEnginePreferences enginePrefs;
    std::vector<engine::AudioSource*> sources;
};

TEST(SOUNDNAME, ClipNamesAreTheValueNames) {
    // Besides the real sounds, the table covers the markers NONE and END and two numbers outside
    // the listed values, which only a cast can produce.
    const std::pair<SOUNDNAME, const char*> cases[] = {
        {SOUNDNAME::NONE, ""},
        {SOUNDNAME::SHOOT, "SHOOT"},
        {SOUNDNAME::HIT1, "HIT1"},
        {SOUNDNAME::HIT2, "HIT2"},
        {SOUNDNAME::BUTTON1, "BUTTON1"},
        {SOUNDNAME::BUTTON2, "BUTTON2"},
        {SOUNDNAME::BUTTON3, "BUTTON3"},
        {SOUNDNAME::POTION, "POTION"},
        {SOUNDNAME::POP, "POP"},
        {SOUNDNAME::GAMEOVER, "GAMEOVER"},
        {SOUNDNAME::VICTORY, "VICTORY"},
        {SOUNDNAME::END, ""},
        {static_cast<SOUNDNAME>(12), ""},
        {static_cast<SOUNDNAME>(-1), ""},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(SoundClipName(type), name) << static_cast<int>(type);
    }
}

TEST_F(ObjSoundPlayerTest, FivePlaysOnFourSourcesGoRoundRobin) {
    auto& player = MakePlayer(4);
    const SOUNDNAME types[] = {SOUNDNAME::SHOOT, SOUNDNAME::HIT1, SOUNDNAME::HIT2, SOUNDNAME::BUTTON1,
                               SOUNDNAME::VICTORY};
    const int expectedSource[] = {0, 1, 2, 3, 0};
    for (int i = 0; i < 5; ++i) {
        // The clip is registered just before its first play, which works because the player looks
        // clips up when they are played, not when it is set up.
        AddClip(std::string(SoundClipName(types[i])));
        player.SoundPlay(types[i], 1.0f);
        // PlayIndex names the source for the next play and moves on within the call, before the
        // frame is stepped. After the fourth play it is (3 + 1) % 4 = 0, so the fifth goes to
        // source 0.
        EXPECT_EQ(player.PlayIndex, (i + 1) % 4);
        Frame();
        ASSERT_EQ(backend->plays().size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(LastPlay().source, SourceId(expectedSource[i])) << "play " << i;
        EXPECT_EQ(LastPlay().clip, SoundClipName(types[i]));
    }
    // The fifth play cut off the first sound on source 0.
    ASSERT_NE(backend->sounding(SourceId(0)), nullptr);
    EXPECT_EQ(backend->sounding(SourceId(0))->clip, "VICTORY");
}

TEST_F(ObjSoundPlayerTest, FlatPlayScalesTheEffectVolumeAndPositionalPlayKeepsTheSourceVolume) {
    // The volume must be stored before the player is made, because setup is what applies it to the
    // sources.
    enginePrefs.setFloat("EVolume", 0.5f);
    auto& player = MakePlayer(4);
    AddClip("HIT1");
    AddClip("SHOOT");
    auto& target = runtime.scene().createObject("enemy");
    target.transform().setPosition({3.0f, 0.0f, -2.0f});

    struct Step {
        bool positional;
        float factor;
        int source;
        float volume;
        float blend;
    };
    // Five steps on four sources bring the last one back to source 0. A flat play sets the source
    // volume to effect volume times factor, 0.5 * 0.6 = 0.3 in the first step. A positional play
    // takes no factor, so the 0.0 in those rows is unused, and it leaves the source volume as it
    // found it.
    const Step steps[] = {
        {false, 0.6f, 0, 0.3f, 0.0f},  // a hit at effect volume 0.5
        {true, 0.0f, 1, 0.5f, 0.5f},   // still the volume of the last refresh
        {false, 1.0f, 2, 0.5f, 0.0f}, {false, 1.0f, 3, 0.5f, 0.0f},
        {true, 0.0f, 0, 0.3f, 0.5f},  // keeps the factor of the hit on this source
    };
    for (const Step& step : steps) {
        if (step.positional) {
            player.SoundPlay(SOUNDNAME::SHOOT, target);
        } else {
            player.SoundPlay(SOUNDNAME::HIT1, step.factor);
        }
        // Stepping after each play makes the last recorded play the one from this step.
        Frame();
        const engine::PlayedSound& played = LastPlay();
        EXPECT_EQ(played.source, SourceId(step.source));
        EXPECT_FLOAT_EQ(played.params.volume, step.volume);
        EXPECT_FLOAT_EQ(played.params.spatialBlend, step.blend);
        if (step.positional) {
            EXPECT_EQ(played.params.position, target.transform().position());
        }
    }
}

TEST_F(ObjSoundPlayerTest, NonSoundsAndMissingClipsPlayNothingAndKeepThePlayIndex) {
    auto& player = MakePlayer(3);
    AddClip("SHOOT");
    player.SoundPlay(SOUNDNAME::SHOOT, 1.0f);
    auto& target = runtime.scene().createObject("target");
    // POP is a real sound, but its clip is not registered in this test, so it stands for a failed
    // lookup. The others are not sounds at all.
    const SOUNDNAME silentTypes[] = {SOUNDNAME::NONE, SOUNDNAME::END, SOUNDNAME::POP,
                                     static_cast<SOUNDNAME>(12), static_cast<SOUNDNAME>(-1)};
    for (SOUNDNAME type : silentTypes) {
        player.SoundPlay(type, 1.0f);
        player.SoundPlay(type, target);
        // The overload taking a number must reject the same values as the two taking a SOUNDNAME.
        player.SoundPlay(static_cast<int>(type));
        // The single SHOOT play moved the index from 0 to 1. A rejected play must not use up a
        // source, or the rotation would skip one.
        EXPECT_EQ(player.PlayIndex, 1) << static_cast<int>(type);
    }
    Frame();
    ASSERT_EQ(backend->plays().size(), 1u);
    EXPECT_EQ(LastPlay().clip, "SHOOT");
}

TEST_F(ObjSoundPlayerTest, AMissedClipIsLookedUpAgainAndAFoundOneOnlyOnce) {
    auto& player = MakePlayer(2);
    // The clip is not registered yet, so this lookup fails. The failure must not be remembered, or
    // the later play would stay silent.
    player.SoundPlay(SOUNDNAME::POP, 1.0f);
    Frame();
    EXPECT_TRUE(backend->plays().empty());

    AddClip("POP");
    player.SoundPlay(SOUNDNAME::POP, 1.0f);
    Frame();
    ASSERT_EQ(backend->plays().size(), 1u);
    EXPECT_EQ(LastPlay().clip, "POP");

    // Once loaded the clip stays cached, even if the resource behind the path changes.
    runtime.resources().add<engine::AudioClip>("SOUND/POP", engine::AudioClip::silent("other", 10.0));
    // The replacement clip is named "other", so a second lookup would show in the name of the
    // play.
    player.SoundPlay(SOUNDNAME::POP, 1.0f);
    Frame();
    EXPECT_EQ(LastPlay().clip, "POP");
}

TEST_F(ObjSoundPlayerTest, AnEmptyPoolPlaysNothing) {
    // Without sources there is no next index to wrap to, so every overload has to stop before it
    // picks one.
    auto& player = MakePlayer(0);
    AddClip("SHOOT");
    auto& target = runtime.scene().createObject("target");
    player.SoundPlay(SOUNDNAME::SHOOT, 1.0f);
    player.SoundPlay(SOUNDNAME::SHOOT, target);
    player.SoundPlay(1);
    Frame();
    EXPECT_TRUE(backend->plays().empty());
    EXPECT_EQ(player.PlayIndex, 0);
}

TEST_F(ObjSoundPlayerTest, ButtonPlayByNumberIsAFlatPlayAtTheEffectVolume) {
    enginePrefs.setFloat("EVolume", 0.8f);
    auto& player = MakePlayer(2);
    AddClip("BUTTON1");
    // The number is the SOUNDNAME value, here BUTTON1. There is no factor, so the volume is the
    // stored 0.8 unchanged.
    player.SoundPlay(4);
    Frame();
    ASSERT_EQ(backend->plays().size(), 1u);
    EXPECT_EQ(LastPlay().clip, "BUTTON1");
    EXPECT_FLOAT_EQ(LastPlay().params.volume, 0.8f);
    EXPECT_FLOAT_EQ(LastPlay().params.spatialBlend, 0.0f);
}

TEST_F(ObjSoundPlayerTest, VolumeComesFromTheStoreAndSetVolumeStoresAndAppliesIt) {
    auto& player = MakePlayer(3);
    EXPECT_FLOAT_EQ(player.GetEvolume(), 1.0f);
    for (auto* source : sources) {
        EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    }

    player.SetVolume(0.25f);
    // The -1 default tells a missing key apart from a stored volume.
    EXPECT_FLOAT_EQ(enginePrefs.getFloat("EVolume", -1.0f), 0.25f);
    EXPECT_FLOAT_EQ(player.GetEvolume(), 0.25f);
    for (auto* source : sources) {
        EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    }
}

TEST_F(ObjSoundPlayerTest, WithoutAStoreTheVolumeStaysFull) {
    engine::Scene& scene = runtime.scene();
    auto& object = scene.createObject("player");
    auto& source = scene.createObject("source", &object.transform()).addComponent<engine::AudioSource>();
    // Starting at 0.1 shows that the player really writes the full volume to the source and does
    // not just leave it alone.
    source.setVolume(0.1f);
    auto& player = object.addComponent<ObjSoundPlayer>();
    EXPECT_FLOAT_EQ(player.GetEvolume(), 1.0f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    // GetEvolume reads from the store, so with none set the new volume is not kept and the answer
    // stays 1. BGMPlayer differs here: it still applies a volume without a store.
    player.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(player.GetEvolume(), 1.0f);
}

TEST_F(ObjSoundPlayerTest, ASecondPlayerLogsAndStillPlaysOnItsOwnSources) {
    auto& first = MakePlayer(1, "first");
    engine::LogCapture capture;
    auto& second = MakePlayer(1, "second");
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single ObjSoundPlayer"), 1);
    EXPECT_EQ(ObjSoundPlayer::current.get(), &first);

    AddClip("POTION");
    // The second player is not current, yet a direct call on it works and uses sources[1], its own
    // child.
    second.SoundPlay(SOUNDNAME::POTION, 1.0f);
    Frame();
    ASSERT_EQ(backend->plays().size(), 1u);
    EXPECT_EQ(LastPlay().source, SourceId(1));
}

}  // namespace
