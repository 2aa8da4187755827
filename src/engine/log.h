#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The one logger of the program. Everything logs through it, so that a test
// can capture what was said and the app can add a file beside the terminal.
spdlog::logger& log();

void addLogSink(std::shared_ptr<spdlog::sinks::sink> sink);
void removeLogSink(const std::shared_ptr<spdlog::sinks::sink>& sink);

struct LogLine {
    spdlog::level::level_enum level;
    std::string text;
};

// Collects every line logged while it lives; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool contains(spdlog::level::level_enum level, const std::string& text) const;
    int count(spdlog::level::level_enum level, const std::string& text) const;

  private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
