#pragma once

#include <filesystem>

namespace app {

// The running program's own file as the kernel knows it (it is right even when
// the program was started through $PATH or a symbolic link), or an empty path
// when /proc cannot tell.
std::filesystem::path runningProgramFile();

}  // namespace app
