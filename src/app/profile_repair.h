#pragma once

#include <cstdio>
#include <filesystem>

namespace app {

// `catball profile repair`: copies the folder aside, then resets only the
// damaged values to their defaults. Returns the exit code.
int repairProfile(const std::filesystem::path& folder, std::FILE* out);

}  // namespace app
