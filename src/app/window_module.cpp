/*
 * Loads the window module, keeps its entry point and calls it with pointers to the caller's
 * objects.
 */
#include "app/window_module.h"

#include "app/program_module.h"

namespace app {

WindowModule WindowModule::open() {
    // The ProgramModule is a temporary, but destroying it does not unload the library, so the
    // function pointer stays valid.
    return WindowModule(
        ProgramModule::open(kWindowModuleFile, "window module").function<WindowEntry>(kWindowEntryName));
}

std::optional<int> WindowModule::run(engine::Runtime& runtime, platform::SecurePreferences& progress,
                                     const WindowRunSetup& setup, const Options& options) const {
    const WindowCall call{&runtime, &progress, &setup, &options};
    const int exitCode = entry_(&call);
    if (exitCode == kNoDisplay) {
        return std::nullopt;
    }
    return exitCode;
}

}  // namespace app
