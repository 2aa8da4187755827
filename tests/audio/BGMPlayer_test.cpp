/*
 * Runs a BGMPlayer on a scene object beside an AudioSource and checks that source's volume, loop
 * flag and playing state. MakePlayer builds the object and leaves its source in music, while the
 * preference store under BVolume is the other side the tests read. The player takes its volume
 * from the store when it is set up, and SetVolume writes both the store and the source.
 */
#include "audio/BGMPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "support/memory_stores.h"

namespace {

class BGMPlayerTest : public ::testing::Test {
  protected:
    BGMPlayer& MakePlayer(platform::EnginePreferences* prefs, const char* name = "BGM") {
        engine::Scene& scene = runtime.scene();
        // EnginePrefs is set after addComponent, so the construction bracket holds the player's
        // setup back until the store is in place.
        scene.beginConstruction();
        auto& object = scene.createObject(name);
        auto& source = object.addComponent<engine::AudioSource>();
        source.setClip(engine::AudioClip::silent("music", 30.0));
        // Each call overwrites music, so it points to the source of the latest player.
        music = &source;
        auto& player = object.addComponent<BGMPlayer>();
        player.EnginePrefs = prefs;
        scene.endConstruction();
        return player;
    }

    engine::Runtime runtime;
    MemoryEnginePreferences enginePrefs;
    engine::AudioSource* music = nullptr;
};

TEST_F(BGMPlayerTest, MusicLoopsAtTheStoredVolume) {
    struct Case {
        bool stored;
        float volume;
    };
    // A missing key gives full volume, but a stored 0.0 must stay silent and not be taken for
    // missing.
    for (const Case c : {Case{false, 1.0f}, Case{true, 0.4f}, Case{true, 0.0f}}) {
        MemoryEnginePreferences prefs;
        if (c.stored) {
            prefs.setFloat("BVolume", c.volume);
        }
        // Later players are duplicates; they still set up their own music source.
        MakePlayer(&prefs);
        EXPECT_FLOAT_EQ(music->volume(), c.volume);
        EXPECT_TRUE(music->loop());
    }
}

TEST_F(BGMPlayerTest, SetVolumeStoresAndApplies) {
    enginePrefs.setFloat("BVolume", 0.2f);
    auto& player = MakePlayer(&enginePrefs);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    player.SetVolume(0.7f);
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);
    EXPECT_FLOAT_EQ(enginePrefs.getFloat("BVolume", -1.0f), 0.7f);
    // If SetVolume had changed only the source, this refresh would bring back the stored 0.2.
    player.RefreshVolume();
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);
}

TEST_F(BGMPlayerTest, WithoutAStoreSetVolumeStillApplies) {
    auto& player = MakePlayer(nullptr);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    player.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(BGMPlayerTest, StopBGMStopsTheMusic) {
    auto& player = MakePlayer(&enginePrefs);
    music->play();
    runtime.stepSeconds(1.0 / 60);
    ASSERT_TRUE(music->isPlaying());
    player.StopBGM();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(BGMPlayerTest, WithoutAMusicSourceNothingHappens) {
    auto& player = runtime.scene().createObject("empty").addComponent<BGMPlayer>();
    player.EnginePrefs = &enginePrefs;
    player.SetVolume(0.3f);
    player.RefreshVolume();
    player.StopBGM();
    EXPECT_FLOAT_EQ(enginePrefs.getFloat("BVolume", -1.0f), 0.3f);
}

TEST_F(BGMPlayerTest, ASecondPlayerLogsAndKeepsTheFirst) {
    auto& first = MakePlayer(&enginePrefs, "first");
    // Capturing starts after the first player, so the count covers the second one alone.
    engine::LogCapture capture;
    MakePlayer(&enginePrefs, "second");
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single BGMPlayer"), 1);
    EXPECT_EQ(BGMPlayer::current.get(), &first);
}

}  // namespace
