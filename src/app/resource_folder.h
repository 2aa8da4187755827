#pragma once

#include <filesystem>

namespace app {

// The folder of the game's pictures and sounds: $CATBALL_ASSETS_DIR when set,
// else the installed one beside the program (<prefix>/share/catball/assets
// for <prefix>/bin/catball), else the source tree's assets folder the program
// was built from. The first that exists wins; the last is returned when none does.
std::filesystem::path findResourceFolder(const char* argv0);

}  // namespace app
