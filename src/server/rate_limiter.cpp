/*
 * Grants requests per key from a fixed window that opens with the key's first request, under one
 * mutex for all keys.
 */
#include "server/rate_limiter.h"

#include <algorithm>

namespace server {

std::uint32_t RateLimiter::admitUpTo(const std::string& key, Clock::time_point now, std::uint32_t wanted) {
    std::lock_guard lock(mutex_);
    // Runs before the reference below is taken, since erasing an entry would leave it dangling.
    forgetEndedWindows(now);
    auto& window = windows_[key];
    if (window.count == 0 || now - window.start >= window_) window = {now, 0};
    // The inner min keeps the unsigned subtraction from wrapping. With a limit of 10 and 8
    // counted, 5 wanted yields 2.
    const auto admitted = std::min(wanted, limit_ - std::min(window.count, limit_));
    window.count += admitted;
    return admitted;
}

int RateLimiter::secondsLeft(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    const auto found = windows_.find(key);
    if (found == windows_.end()) return 0;
    // Rounded up, so 0.2 seconds left reads as 1, not 0.
    const auto left = std::chrono::ceil<std::chrono::seconds>(found->second.start + window_ - now);
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void RateLimiter::forgetEndedWindows(Clock::time_point now) {
    // Once a window, so the map holds only the keys seen lately.
    if (now - lastSweep_ < window_) return;
    lastSweep_ = now;
    std::erase_if(windows_, [&](const auto& entry) { return now - entry.second.start >= window_; });
}

}  // namespace server
