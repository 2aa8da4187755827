#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// Counts requests per key (an account, an address) in fixed windows. Each
// process counts its own: behind a balancer of N servers a key may make up to
// N times the limit, which still stops a runaway client.
class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(std::uint32_t limit, std::chrono::seconds window) : limit_(limit), window_(window) {}

    // Counts the request; false when the key is over its limit in this window.
    bool admit(const std::string& key, Clock::time_point now) { return admitUpTo(key, now, 1) == 1; }
    // Counts as many of `wanted` as the window has room for, and returns how many.
    std::uint32_t admitUpTo(const std::string& key, Clock::time_point now, std::uint32_t wanted);
    // Seconds until the window of a refused key ends.
    int secondsLeft(const std::string& key, Clock::time_point now);

  private:
    struct Window {
        Clock::time_point start;
        std::uint32_t count = 0;
    };

    void forgetEndedWindows(Clock::time_point now);

    std::uint32_t limit_;
    std::chrono::seconds window_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
    Clock::time_point lastSweep_{};
};

}  // namespace server
