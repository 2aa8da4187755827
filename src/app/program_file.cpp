#include "app/program_file.h"

#include <system_error>

namespace app {

// Follows the /proc/self/exe link; a failed read gives an empty path, not an exception.
std::filesystem::path runningProgramFile() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
}

}  // namespace app
