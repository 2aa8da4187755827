#pragma once

#include <filesystem>

namespace app {

// What a window run needs to know besides the runtime.
struct WindowRunSetup {
    std::filesystem::path resources;
};

}  // namespace app
