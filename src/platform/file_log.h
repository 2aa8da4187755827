#pragma once

#include <spdlog/sinks/sink.h>

#include <filesystem>
#include <memory>

namespace platform {

// Sends the game's log also to catball.log in the data folder, appending to
// what earlier runs wrote. Returns the sink so that it can be taken off again.
// Throws StoreError when the file cannot be opened.
std::shared_ptr<spdlog::sinks::sink> logToDataFolder(const std::filesystem::path& folder);

}  // namespace platform
