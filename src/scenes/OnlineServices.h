#pragma once

#include <vector>

#include "engine/handle.h"

class GooglePlayAPI;
class ServiceScreen;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace scenes {

struct Services;

// Over the screen's own widgets and windows, under the exit window.
inline constexpr int kServiceWindowSortOrder = 12;
// Lines of a service screen: enough for the fourteen achievements.
inline constexpr int kServiceScreenRows = 14;

struct OnlineScreens {
    engine::Handle<GooglePlayAPI> api;
    engine::Handle<ServiceScreen> achievements;
    engine::Handle<ServiceScreen> leaderboards;
    // For the back key's CloseWindow.
    std::vector<engine::Handle<engine::GameObject>> windows;
    engine::Handle<engine::ui::Button> rankingButton;
    engine::Handle<engine::ui::Button> achievementsButton;
    engine::Handle<engine::ui::Button> restoreButton;
    // Shows a link code for a second device.
    engine::Handle<engine::ui::Button> linkButton;
};

// The online-services component over the scene's stores and the session that
// outlives scenes; it signs the player in when it starts.
GooglePlayAPI& AddGooglePlayAPI(engine::Scene& scene, Services& services);

// The achievements and leaderboards screens of `api`, and the three buttons
// that open them and ask for the cloud restore, in a row near the bottom of
// `dialog` (the settings window's panel): on the battle screen itself they
// would cover the arena and its cats. Under it, the line that tells what
// became of a press; the window holding `dialog` opens again after a restore
// to say what came back.
OnlineScreens BuildOnlineScreens(engine::Scene& scene, engine::GameObject& canvas, GooglePlayAPI& api,
                                 engine::GameObject& dialog);

}  // namespace scenes
