#pragma once

#include <spdlog/sinks/sink.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>

namespace platform {

// A failure that repeats every frame (a full disk) must not fill the disk
// further with its own warnings.
struct FileLogLimits {
    // catball.log grows to this, then becomes catball.1.log (the oldest kept
    // goes), so the log never holds more than (olderFiles + 1) times this.
    std::size_t bytesPerFile = 1024 * 1024;
    std::size_t olderFiles = 2;
    // A line said again within this time is counted, not written; the count
    // follows with the next different line.
    std::chrono::seconds repeatsSkippedFor{60};
};

// Sends the game's log also to catball.log in the data folder, appending to
// what earlier runs wrote. Returns the sink so that it can be taken off again.
// Throws StoreError when the file cannot be opened.
std::shared_ptr<spdlog::sinks::sink> logToDataFolder(const std::filesystem::path& folder,
                                                     const FileLogLimits& limits = {});

}  // namespace platform
