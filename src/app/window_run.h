#pragma once

#include <filesystem>

#include "app/command_line.h"

namespace engine {
class Runtime;
}
namespace platform {
class SecurePreferences;
}

namespace app {

// What a window run needs to know besides the runtime.
struct WindowRunSetup {
    std::filesystem::path resources;
};

// Opens the portrait window on the start scene and plays until it is closed
// or the game quits, storing the progress after every frame, so closing the
// window at any moment loses nothing, and a signed-in player's progress goes to
// the cloud once more when it closes. Returns the exit code, or nothing when
// there is no display to open a window on (the caller then runs headless).
std::optional<int> runWindow(engine::Runtime& runtime, platform::SecurePreferences& progress,
                             const WindowRunSetup& setup);

// Starts as the window does, presses Play, draws options.frames frames of
// 1/60 s offscreen with the software renderer at 540 x 960, and writes the
// last to options.screenshot as a PNG. Returns the exit code.
int runScreenshot(engine::Runtime& runtime, platform::SecurePreferences& progress,
                  const WindowRunSetup& setup, const Options& options);

}  // namespace app
