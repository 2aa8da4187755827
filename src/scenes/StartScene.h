#pragma once

#include "engine/handle.h"
#include "scenes/SceneNames.h"

class SceneLoader;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

struct Services;

struct LoadingScreen {
    engine::Handle<SceneLoader> loader;
};

// The scene's SceneLoader and its loading screen (hidden: main text, tip, bar,
// percentage), with a restart button that returns to the start scene. The
// back key's windows are the caller's to add to the loader.
LoadingScreen BuildLoadingScreen(engine::Scene& scene, engine::GameObject& canvas);

// The effect player with its pool of sources, and the music player playing the music.
void BuildSoundPlayers(engine::Scene& scene, Services& services);

// The title, the play button that loads the battle behind the loading screen,
// the settings, the exit window on the back key, and the music.
void BuildStartScene(engine::Scene& scene, Services& services);

// Presses the start scene's play button as a player would, for runs without a
// player; false when the scene has no play button to press.
bool PressPlay(engine::Scene& scene);

}  // namespace scenes
