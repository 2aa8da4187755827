/*
 * Checks that SoundOnOff pauses and resumes all audio from a stored switch and keeps its toggle in
 * step. BuildPanel wires a toggle to SetOnoffSound, and Launch starts a new runtime over the same
 * store, which is how a restart is played through. The stored value is inverted: SoundOn holds 1
 * when sound is off and 0 when it is on.
 */
#include "audio/SoundOnOff.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/runtime.h"
#include "engine/ui/toggle.h"
#include "support/memory_stores.h"
#include "support/silent_audio.h"

namespace {

// The settings panel of a scene as the scene data would build it, over stores that outlive the runtime.
struct Panel {
    // Both pointers refer to components owned by the scene, so they are dangling once its runtime
    // is gone.
    SoundOnOff* onOff = nullptr;
    engine::ui::Toggle* toggle = nullptr;
};

Panel BuildPanel(engine::Scene& scene, platform::SecurePreferences* prefs, bool withToggle = true,
                 bool toggleStartsOn = true) {
    Panel panel;
    auto& object = scene.createObject("SettingsPanel");
    panel.onOff = &object.addComponent<SoundOnOff>();
    panel.onOff->Prefs = prefs;
    if (withToggle) {
        panel.toggle =
            &scene.createObject("SoundToggle", &object.transform()).addComponent<engine::ui::Toggle>();
        // The toggle is set silently and before the listener is added, so building the panel
        // cannot store a value.
        panel.toggle->setIsOnWithoutNotify(toggleStartsOn);
        panel.onOff->soundtoggle = panel.toggle;
        SoundOnOff* onOff = panel.onOff;
        // The lambda copies the component pointer. Capturing the local panel by reference would
        // leave it dangling after the return.
        panel.toggle->onValueChanged.add(*onOff, [onOff](bool on) { onOff->SetOnoffSound(on); });
    }
    return panel;
}

class SoundOnOffTest : public ::testing::Test {
  protected:
    // A fresh start of the game: a new runtime whose first scene holds the panel.
    Panel Launch(bool withToggle = true, bool toggleStartsOn = true) {
        // Assigning a new runtime destroys the previous one, so a Panel from an earlier Launch
        // must not be used afterwards. Only prefs carries over.
        runtime = std::make_unique<engine::Runtime>();
        backend = &InstallSilentAudio(*runtime);
        Panel panel;
        // The callback captures locals by reference, so the scene must be loaded before Launch
        // returns and not again later.
        runtime->registerScene("Settings", [&](engine::Scene& scene) {
            panel = BuildPanel(scene, &prefs, withToggle, toggleStartsOn);
        });
        runtime->loadScene("Settings");
        runtime->stepSeconds(1.0 / 60);
        return panel;
    }

    // Declared before runtime, so it is destroyed after it and outlives the components that point
    // to it.
    MemoryPreferences prefs;
    std::unique_ptr<engine::Runtime> runtime;
    engine::SilentAudioBackend* backend = nullptr;
};

TEST_F(SoundOnOffTest, TheStoredSwitchIsAppliedWhenThePanelStarts) {
    struct Case {
        std::optional<int> stored;
        bool paused;
    };
    // Only exactly 1 pauses. A missing key and the odd values 2 and -1 all leave sound on.
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        prefs.deleteAll();
        if (c.stored) {
            prefs.setInt("SoundOn", *c.stored);
        }
        // The scene's toggle starts the other way, so a toggle that announced its new state would store it.
        Panel panel = Launch(true, c.paused);
        EXPECT_EQ(runtime->audio().paused(), c.paused);
        EXPECT_EQ(backend->paused(), c.paused);
        EXPECT_EQ(panel.toggle->isOn(), !c.paused);
        EXPECT_EQ(prefs.hasKey("SoundOn"), c.stored.has_value());
        EXPECT_EQ(prefs.getInt("SoundOn", 0), c.stored.value_or(0));
    }
}

TEST_F(SoundOnOffTest, SwitchingOffPausesStoresAndSurvivesARestart) {
    Panel panel = Launch();
    // Unlike the silent setter, setIsOn notifies the listener, which calls SetOnoffSound(false).
    panel.toggle->setIsOn(false);
    EXPECT_TRUE(runtime->audio().paused());
    EXPECT_EQ(prefs.getInt("SoundOn", -1), 1);

    Panel restarted = Launch();
    EXPECT_TRUE(runtime->audio().paused());
    EXPECT_FALSE(restarted.toggle->isOn());

    restarted.toggle->setIsOn(true);
    EXPECT_FALSE(runtime->audio().paused());
    EXPECT_EQ(prefs.getInt("SoundOn", -1), 0);
}

TEST_F(SoundOnOffTest, WithoutAToggleTheSwitchIsStillApplied) {
    prefs.setInt("SoundOn", 1);
    Launch(false);
    EXPECT_TRUE(runtime->audio().paused());
}

TEST_F(SoundOnOffTest, WithoutAStoreSoundIsOnAndSwitchingStillPauses) {
    runtime = std::make_unique<engine::Runtime>();
    // Pausing first shows that the component's start actively turns sound on, not that audio
    // merely began unpaused.
    runtime->audio().setPaused(true);
    Panel panel = BuildPanel(runtime->scene(), nullptr);
    runtime->stepSeconds(1.0 / 60);
    EXPECT_FALSE(runtime->audio().paused());
    EXPECT_TRUE(panel.toggle->isOn());
    panel.onOff->SetOnoffSound(false);
    EXPECT_TRUE(runtime->audio().paused());
}

}  // namespace
