/*
 * Builds the shared logger on first use and lets sinks join and leave it. A LogCapture is one such
 * sink, joined in its constructor and removed in its destructor, and its queries work on a copy of
 * the lines gathered so far.
 */
#include "engine/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace engine {

spdlog::logger& log() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        // The console takes warnings and worse, while the logger itself lets debug lines through,
        // so an added sink can receive lines the terminal does not show.
        console->set_level(spdlog::level::warn);
        auto made = std::make_shared<spdlog::logger>("catball", console);
        made->set_level(spdlog::level::debug);
        // This reaches the sinks present now; one added later keeps its own pattern.
        made->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return made;
    }();
    return *logger;
}

void addLogSink(std::shared_ptr<spdlog::sinks::sink> sink) { log().sinks().push_back(std::move(sink)); }

void removeLogSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    auto& sinks = log().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<LogLine> lines() {
        // The base class holds this same mutex while it calls sink_it_, so the copy never meets a
        // half-written line.
        std::lock_guard lock(mutex_);
        return lines_;
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        // The payload is a view that ends with the call, so its text is copied. It is the bare
        // message, without the pattern's time and level.
        lines_.push_back({message.level, std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

  private:
    std::vector<LogLine> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { addLogSink(sink_); }

LogCapture::~LogCapture() { removeLogSink(sink_); }

std::vector<LogLine> LogCapture::lines() const { return sink_->lines(); }

int LogCapture::count(spdlog::level::level_enum level, const std::string& text) const {
    auto all = lines();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const LogLine& line) {
        // The whole text must match, not a part of it; contains inherits this rule.
        return line.level == level && line.text == text;
    }));
}

bool LogCapture::contains(spdlog::level::level_enum level, const std::string& text) const {
    return count(level, text) > 0;
}

}  // namespace engine
