#pragma once

#include "app/window_run.h"

namespace app {

// What the program hands the window module through its one C entry point.
// Both sides are built together from the same sources, so the C++ types pass
// as they are; the engine and the game behind them are the program's.
struct WindowCall {
    engine::Runtime* runtime;
    platform::SecurePreferences* progress;
    const WindowRunSetup* setup;
    // A screenshot run when options->screenshot is set, else the window.
    const Options* options;
};

// The entry point's result when there is no display to open a window on.
inline constexpr int kNoDisplay = -1;

using WindowEntry = int(const WindowCall*);
inline constexpr const char* kWindowEntryName = "catball_window_run";
inline constexpr const char* kWindowModuleFile = "catball-window.so";

}  // namespace app
