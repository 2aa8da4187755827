// The window module's entry point, looked up by name after the program opens it.
#include "app/window_call.h"

extern "C" int catball_window_run(const app::WindowCall* call) {
    if (call->options->screenshot) {
        return app::runScreenshot(*call->runtime, *call->progress, *call->setup, *call->options);
    }
    return app::runWindow(*call->runtime, *call->progress, *call->setup).value_or(app::kNoDisplay);
}
