#pragma once

namespace scenes {

// The names the runtime knows the game's scenes by.
inline constexpr const char* kStartScene = "0.Start";
inline constexpr const char* kBattleScene = "1.InGame";

}  // namespace scenes
