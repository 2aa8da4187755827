/*
 * Adds a file sink in the data folder to the engine's log, creating the folder first because the
 * file cannot be opened without it.
 */
#include "platform/file_log.h"

#include <spdlog/sinks/basic_file_sink.h>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/store_error.h"

namespace platform {

std::shared_ptr<spdlog::sinks::sink> logToDataFolder(const std::filesystem::path& folder) {
    ensureDataFolder(folder);
    auto path = logFilePath(folder);
    std::shared_ptr<spdlog::sinks::sink> sink;
    try {
        sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string());
    } catch (const spdlog::spdlog_ex& error) {
        throw StoreError(path.string() + ": cannot open the log file: " + error.what());
    }
    // Set before the sink joins the log, so no line is written in another layout.
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    engine::addLogSink(sink);
    return sink;
}

}  // namespace platform
