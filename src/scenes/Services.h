#pragma once

#include <functional>
#include <memory>

#include "scenes/Rules.h"

namespace engine {
class Scene;
}  // namespace engine
namespace platform {
class SecurePreferences;
class EnginePreferences;
class Advertising;
}  // namespace platform

struct BattleRecord;
struct OnlineSession;

namespace scenes {

struct BattleAssets;

// What the game's scenes are given from outside: the player's stores and the online services.
struct Services {
    platform::SecurePreferences& secure;
    platform::EnginePreferences& engine;
    // Counts the battles' outcomes when someone wants them (the headless runner).
    BattleRecord* record = nullptr;
    // Joins every battle scene once it is built: the automatic player, which
    // sits on a floor above the scenes, as a person does.
    std::function<void(engine::Scene&)> joinBattle = nullptr;
    // Several runtimes of one process may share one; without it each runtime makes its own.
    std::shared_ptr<const BattleAssets> assets = nullptr;
    // The game-services client and what the online services keep across scene loads; none offline.
    OnlineSession* online = nullptr;
    // The rewarded-video network; without one the gem shop's video never shows.
    platform::Advertising* ads = nullptr;
    // The numbers the game chose; `assets`, when given, must be made with the same.
    Rules rules = {};
    // The battle's frame-rate readout, a developer's tool, is made only when asked for.
    bool showFrameRate = false;
};

}  // namespace scenes
