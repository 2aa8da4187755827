// The settings window of the start scene: the two volumes and the sound switch, through the real widgets.
#include <gtest/gtest.h>

#include <optional>

#include "audio/ObjSoundPlayer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "scenes/ScreenLayout.h"
#include "scenes/StartSceneFixture.h"

namespace {

using start_test::Game;
using start_test::Stores;

// Plain pointers to widgets of one game's scene. They own nothing and must not be used after that
// game is gone.
struct Panel {
    engine::GameObject* window;
    engine::ui::Slider* music;
    engine::ui::Slider* effects;
    engine::ui::Toggle* toggle;
};

// Nothing is checked here: a widget that is not found comes back as null, and the caller has to
// assert on those it uses.
Panel PanelOf(Game& game) {
    return {game.widget("SettingWindow"), game.find<engine::ui::Slider>("BGMSlider"),
            game.find<engine::ui::Slider>("EffectSlider"), game.find<engine::ui::Toggle>("SoundToggle")};
}

// A failed ASSERT leaves only this function, so callers wrap it in `ASSERT_NO_FATAL_FAILURE` to
// stop as well.
void OpenSettings(Game& game) {
    auto* open = game.find<engine::ui::Button>("SettingButton");
    ASSERT_NE(open, nullptr);
    game.tapOn(*open);
}

TEST(SettingsPanel, OpeningShowsTheStoredVolumesWithoutStoringAnything) {
    struct Case {
        std::optional<float> music, effects;
        float shownMusic, shownEffects;
    };
    // With nothing stored both sliders show full volume. The stored pair uses two different
    // values, so sliders reading each other's key would be noticed.
    const Case cases[] = {{std::nullopt, std::nullopt, 1.0f, 1.0f}, {0.25f, 0.75f, 0.25f, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownMusic);
        Stores stores;
        // Written before the game is built, as values left by an earlier run would be.
        if (c.music) stores.settings.setFloat("BVolume", *c.music);
        if (c.effects) stores.settings.setFloat("EVolume", *c.effects);
        Game game(stores);
        ASSERT_TRUE(game.open()) << "the start scene is not registered";
        Panel panel = PanelOf(game);
        ASSERT_NE(panel.window, nullptr);
        EXPECT_FALSE(panel.window->activeSelf());
        ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
        EXPECT_TRUE(panel.window->activeSelf());
        EXPECT_FLOAT_EQ(panel.music->value(), c.shownMusic);
        EXPECT_FLOAT_EQ(panel.effects->value(), c.shownEffects);
        // Showing the default must not save it: a key that was absent before opening is still
        // absent afterwards.
        EXPECT_EQ(stores.settings.has("BVolume"), c.music.has_value());
        EXPECT_EQ(stores.settings.has("EVolume"), c.effects.has_value());
    }
}

TEST(SettingsPanel, MovingASliderStoresAndAppliesItsVolume) {
    Stores stores;
    Game game(stores);
    ASSERT_TRUE(game.open()) << "the start scene is not registered";
    Panel panel = PanelOf(game);
    ASSERT_NE(panel.music, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenSettings(game));

    // A finger on the music slider, four fifths along.
    const engine::ui::Rect track = panel.music->getComponent<engine::ui::RectTransform>()->rect();
    // A track starting at x 100 and 200 wide is tapped at 260. The checks that follow allow a
    // small difference because the volume is worked out from a position.
    game.tap({track.min.x + 0.8f * track.width(), track.center().y});
    EXPECT_NEAR(stores.settings.getFloat("BVolume", -1.0f), 0.8f, 1e-4f);
    EXPECT_NEAR(game.find<engine::AudioSource>("BGMPlayer")->volume(), 0.8f, 1e-4f);

    // Set from code, yet stored and applied like a tap, since `setValue` notifies its listeners.
    panel.effects->setValue(0.4f);
    EXPECT_FLOAT_EQ(stores.settings.getFloat("EVolume", -1.0f), 0.4f);
    ASSERT_NE(ObjSoundPlayer::current.get(), nullptr);
    EXPECT_FLOAT_EQ(ObjSoundPlayer::current->GetEvolume(), 0.4f);
    EXPECT_FLOAT_EQ(game.find<engine::AudioSource>("Source0")->volume(), 0.4f);

    // Closed and opened again, the sliders show what was stored.
    game.tapOn(*game.find<engine::ui::Button>(scenes::layout::kCloseButtonName));
    EXPECT_FALSE(panel.window->activeSelf());
    // Moved to zero silently, so nothing is stored. The 0.8 seen after reopening must then come
    // from the store and not from what the widget still held.
    panel.music->setValueWithoutNotify(0.0f);
    ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
    EXPECT_NEAR(panel.music->value(), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(panel.effects->value(), 0.4f);
}

TEST(SettingsPanel, TheStoredSwitchHoldsFromTheStartBeforeThePanelIsEverOpened) {
    struct Case {
        std::optional<int> stored;
        bool off;
    };
    // Only a stored 1 means off; a missing key, 0 and even 2 leave the sound on.
    const Case cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        // Here and in the last check -1 stands for a missing key, as no case stores it.
        SCOPED_TRACE(c.stored.value_or(-1));
        Stores stores;
        if (c.stored) stores.secure.setInt("SoundOn", *c.stored);
        Game game(stores);
        ASSERT_TRUE(game.open()) << "the start scene is not registered";
        EXPECT_EQ(game.runtime.audio().paused(), c.off);
        // The toggle shows the opposite of the stored number: 1 in the store is a toggle that is
        // not on.
        EXPECT_EQ(PanelOf(game).toggle->isOn(), !c.off);
        // Showing the switch writes nothing back.
        EXPECT_EQ(stores.secure.getInt("SoundOn", -1), c.stored.value_or(-1));
    }
}

TEST(SettingsPanel, TheToggleSwitchesAllSoundAndTheSwitchSurvivesARestart) {
    Stores stores;
    {
        // The inner block destroys this game before the next one is built, so only `stores`
        // carries the switch over.
        Game game(stores);
        ASSERT_TRUE(game.open()) << "the start scene is not registered";
        ASSERT_NO_FATAL_FAILURE(OpenSettings(game));
        auto* toggle = PanelOf(game).toggle;
        game.tapOn(*toggle);
        EXPECT_FALSE(toggle->isOn());
        EXPECT_TRUE(game.runtime.audio().paused());
        EXPECT_EQ(stores.secure.getInt("SoundOn", -1), 1);
        game.tapOn(*toggle);
        EXPECT_TRUE(toggle->isOn());
        EXPECT_FALSE(game.runtime.audio().paused());
        EXPECT_EQ(stores.secure.getInt("SoundOn", -1), 0);
        // The third tap leaves the sound off. Ending on the default, on, would not show that the
        // restarted game read the store.
        game.tapOn(*toggle);
    }
    Game restarted(stores);
    ASSERT_TRUE(restarted.open());
    EXPECT_TRUE(restarted.runtime.audio().paused());
    EXPECT_FALSE(PanelOf(restarted).toggle->isOn());
}

}  // namespace
