#pragma once

#include "engine/handle.h"
#include "engine/ui/widget_factory.h"

class SoundOnOff;
class SoundVolume;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace scenes {

struct Services;

// Over the screen's own widgets and windows, under the exit window.
inline constexpr int kSettingsWindowSortOrder = 10;

struct SettingsPanel {
    // For the back key's CloseWindow.
    engine::Handle<engine::GameObject> window;
    engine::Handle<engine::ui::Button> openButton;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Slider> musicSlider;
    engine::Handle<engine::ui::Slider> effectSlider;
    engine::Handle<engine::ui::Toggle> soundToggle;
    engine::Handle<SoundVolume> volumes;
    engine::Handle<SoundOnOff> onOff;
};

// Where the button that opens the settings sits unless told: the lower right corner.
engine::ui::WidgetDef SettingsOpenButton();

// The settings window, hidden, with the music and effect volumes and the sound
// switch, and the button that opens it. The volumes reach the scene's
// BGMPlayer and ObjSoundPlayer through their `current`, so the scene needs both.
SettingsPanel BuildSettingsPanel(engine::Scene& scene, engine::GameObject& canvas, Services& services,
                                 const engine::ui::WidgetDef& openButton = SettingsOpenButton());

}  // namespace scenes
