#pragma once

#include <string_view>

#include "engine/handle.h"

namespace engine {
class Scene;
}
class FPSDisplay;
class GameDataManager;
class PlayDataManager;
class StageUIInfo;
class TopUI;

// What the battle's rule-bearing components use, handed to each by the scene
// builder as it makes them. Each one checks at once that what it uses is there:
// a scene built without a manager stops at its build, naming the manager,
// instead of quietly skipping a rule at every hit. The managers live as long as
// their scene, so a component of that scene may reach through these handles
// whenever it runs.
struct BattleContext {
    engine::Handle<PlayDataManager> Store;
    engine::Handle<GameDataManager> Rules;
    engine::Handle<TopUI> TopBar;
    engine::Handle<FPSDisplay> DamageMeter;
    engine::Handle<StageUIInfo> StagePanel;

    // The context the scene builder left in `scene`. The templates are shared by
    // every runtime, so a template cannot carry one scene's managers; it finds
    // them here, in the scene it builds in. Throws std::logic_error naming `user`
    // when that scene has none.
    static const BattleContext& Of(engine::Scene& scene, std::string_view user);
    // Leaves `context` in `scene` for the templates copied there, in place of one left before.
    static void LeaveIn(engine::Scene& scene, const BattleContext& context);
};

// Throws std::logic_error naming `user` and `what` unless `present`; the
// components' constructors call it, so the failure comes at the scene's build.
void RequirePiece(bool present, std::string_view user, std::string_view what);
