/*
 * Checks that the SoundVolume panel shows the stored volumes on its two sliders and passes slider
 * moves on to the players. A move runs from the slider's listener through SetBVolume or SetEVolume
 * to BGMPlayer or ObjSoundPlayer, which stores the value and applies it to its audio sources.
 * Opening the panel goes the other way, from the store to the sliders. Tests that preset volumes
 * do so before Build, so players and panel start from the same values.
 */
#include "audio/SoundVolume.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio/BGMPlayer.h"
#include "audio/ObjSoundPlayer.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime.h"
#include "engine/ui/slider.h"
#include "support/memory_stores.h"
#include "support/silent_audio.h"

namespace {

class SoundVolumeTest : public ::testing::Test {
  protected:
    SoundVolumeTest() {
        backend = &InstallSilentAudio(runtime);
        runtime.resources().add<engine::AudioClip>("SOUND/BUTTON1",
                                                   engine::AudioClip::silent("BUTTON1", 5.0));
    }

    // Players and panel as a scene would build them, the sliders wired to the panel.
    void Build() {
        engine::Scene& scene = runtime.scene();
        // The bracket lets the stores, sliders and listeners be connected before any component is
        // set up.
        scene.beginConstruction();
        auto& bgm = scene.createObject("BGM");
        music = &bgm.addComponent<engine::AudioSource>();
        music->setClip(engine::AudioClip::silent("music", 30.0));
        bgm.addComponent<BGMPlayer>().EnginePrefs = &enginePrefs;

        auto& effects = scene.createObject("ObjSoundPlayer");
        scene.createObject("source", &effects.transform()).addComponent<engine::AudioSource>();
        player = &effects.addComponent<ObjSoundPlayer>();
        player->EnginePrefs = &enginePrefs;

        panelObject = &scene.createObject("SettingsPanel");
        // The panel starts closed, so each test opens it with setActive(true), and it is that step
        // that fills the sliders.
        panelObject->setActive(false);
        auto* bSlider =
            &scene.createObject("BSlider", &panelObject->transform()).addComponent<engine::ui::Slider>();
        auto* eSlider =
            &scene.createObject("ESlider", &panelObject->transform()).addComponent<engine::ui::Slider>();
        panel = &panelObject->addComponent<SoundVolume>();
        panel->BSlider = bSlider;
        panel->ESlider = eSlider;
        panel->EnginePrefs = &enginePrefs;
        // A local copy of the pointer is captured, so the listeners do not depend on the fixture's
        // panel member.
        SoundVolume* volume = panel;
        bSlider->onValueChanged.add(*volume, [volume](float v) { volume->SetBVolume(v); });
        eSlider->onValueChanged.add(*volume, [volume](float v) { volume->SetEVolume(v); });
        scene.endConstruction();
    }

    // Valid only after Build, since panel is null until then.
    engine::ui::Slider& BSlider() const { return *panel->BSlider.get(); }
    engine::ui::Slider& ESlider() const { return *panel->ESlider.get(); }

    engine::Runtime runtime;
    engine::SilentAudioBackend* backend = nullptr;
    MemoryEnginePreferences enginePrefs;
    engine::AudioSource* music = nullptr;
    ObjSoundPlayer* player = nullptr;
    engine::GameObject* panelObject = nullptr;
    SoundVolume* panel = nullptr;
};

TEST_F(SoundVolumeTest, WithNoStoredVolumesSlidersShowOneAndEverythingPlaysFull) {
    Build();
    panelObject->setActive(true);
    EXPECT_FLOAT_EQ(BSlider().value(), 1.0f);
    EXPECT_FLOAT_EQ(ESlider().value(), 1.0f);
    // Showing a value is not choosing one.
    EXPECT_FALSE(enginePrefs.has("BVolume"));
    EXPECT_FALSE(enginePrefs.has("EVolume"));

    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    // Full effect volume times factor 1 gives the 1.0 expected below.
    player->SoundPlay(SOUNDNAME::BUTTON1, 1.0f);
    runtime.stepSeconds(1.0 / 60);
    ASSERT_EQ(backend->plays().size(), 1u);
    EXPECT_FLOAT_EQ(backend->plays().back().params.volume, 1.0f);
}

TEST_F(SoundVolumeTest, SlidersShowTheStoredVolumesEachTimeThePanelOpens) {
    enginePrefs.setFloat("BVolume", 0.3f);
    enginePrefs.setFloat("EVolume", 0.6f);
    Build();
    panelObject->setActive(true);
    EXPECT_FLOAT_EQ(BSlider().value(), 0.3f);
    EXPECT_FLOAT_EQ(ESlider().value(), 0.6f);

    panelObject->setActive(false);
    // The store changes while the panel is closed. A panel that read it only once would still show
    // 0.3 on reopening.
    enginePrefs.setFloat("BVolume", 0.9f);
    panelObject->setActive(true);
    EXPECT_FLOAT_EQ(BSlider().value(), 0.9f);
}

TEST_F(SoundVolumeTest, MovingASliderStoresAndAppliesItsVolume) {
    Build();
    panelObject->setActive(true);
    // setValue notifies the listener, so this one call covers the whole path from slider to store
    // and music source.
    BSlider().setValue(0.2f);
    EXPECT_FLOAT_EQ(enginePrefs.getFloat("BVolume", -1.0f), 0.2f);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);

    ESlider().setValue(0.4f);
    EXPECT_FLOAT_EQ(enginePrefs.getFloat("EVolume", -1.0f), 0.4f);
    EXPECT_FLOAT_EQ(player->GetEvolume(), 0.4f);
    player->SoundPlay(SOUNDNAME::BUTTON1, 0.5f);
    runtime.stepSeconds(1.0 / 60);
    ASSERT_EQ(backend->plays().size(), 1u);
    // The moved slider gives 0.4 and the play asks for factor 0.5, so the sound plays at 0.4 * 0.5
    // = 0.2.
    EXPECT_FLOAT_EQ(backend->plays().back().params.volume, 0.2f);
}

TEST(SoundVolumeAlone, WithoutPlayersSlidersChangeNothing) {
    engine::Runtime runtime;
    MemoryEnginePreferences enginePrefs;
    auto& panel = runtime.scene().createObject("panel").addComponent<SoundVolume>();
    // The panel has a store of its own here, yet nothing may be written to it: storing a volume is
    // left to the players, and there are none.
    panel.EnginePrefs = &enginePrefs;
    panel.SetBVolume(0.5f);
    panel.SetEVolume(0.5f);
    // Called directly, with neither slider assigned, so filling them must cope with both being
    // null.
    panel.onEnable();
    EXPECT_FALSE(enginePrefs.has("BVolume"));
    EXPECT_FALSE(enginePrefs.has("EVolume"));
}

}  // namespace
