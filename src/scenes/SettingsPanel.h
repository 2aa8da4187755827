#pragma once

#include "engine/handle.h"
#include "engine/ui/widget_factory.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

struct Services;

struct SettingsPanel {
    // For the back key's CloseWindow.
    engine::Handle<engine::GameObject> window;
    // The dialog inside it, where the battle adds its online buttons.
    engine::Handle<engine::GameObject> panel;
};

// Where the button that opens the settings sits unless told: the lower right corner.
engine::ui::WidgetDef SettingsOpenButton();

// The settings window, hidden, with the music and effect volumes and the sound
// switch, and the button that opens it. The volumes reach the scene's
// BGMPlayer and ObjSoundPlayer through their `current`, so the scene needs both.
SettingsPanel BuildSettingsPanel(engine::Scene& scene, engine::GameObject& canvas, Services& services,
                                 const engine::ui::WidgetDef& openButton = SettingsOpenButton());

}  // namespace scenes
