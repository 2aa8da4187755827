#pragma once

#include <optional>

#include "app/window_call.h"

namespace app {

// The window side of the program (the SDL front end and the window run), in a
// module the program opens only to draw, so that a headless run maps no SDL.
class WindowModule {
  public:
    // Throws ModuleError when the module is missing or does not load.
    static WindowModule open();

    // A screenshot when options.screenshot is set, else the window. Returns the
    // exit code, or nothing when there is no display to open the window on.
    std::optional<int> run(engine::Runtime& runtime, platform::SecurePreferences& progress,
                           const WindowRunSetup& setup, const Options& options) const;

  private:
    explicit WindowModule(WindowEntry* entry) : entry_(entry) {}

    WindowEntry* entry_;
};

}  // namespace app
