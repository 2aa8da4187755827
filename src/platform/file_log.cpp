/*
 * Adds a size-limited log file in the data folder to the game's log, behind a filter that holds
 * back repeated lines.
 */
#include "platform/file_log.h"

#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/store_error.h"

namespace platform {

std::shared_ptr<spdlog::sinks::sink> logToDataFolder(const std::filesystem::path& folder,
                                                     const FileLogLimits& limits) {
    ensureDataFolder(folder);
    auto path = logFilePath(folder);
    std::shared_ptr<spdlog::sinks::sink> file;
    try {
        file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), limits.bytesPerFile,
                                                                      limits.olderFiles);
    } catch (const spdlog::spdlog_ex& error) {
        // Turned into StoreError so that callers need not know spdlog's own exception.
        throw StoreError(path.string() + ": cannot open the log file: " + error.what());
    }
    auto sink = std::make_shared<spdlog::sinks::dup_filter_sink_mt>(limits.repeatsSkippedFor);
    sink->add_sink(file);
    // The filter hands the pattern on to the sinks it already holds, so the file has to be added
    // before this.
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    engine::addLogSink(sink);
    return sink;
}

}  // namespace platform
