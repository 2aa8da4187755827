/*
 * Three failures in a row with one reason give one warning at once, then a line counting 2 more
 * when succeeded() closes the run.
 */
#include "platform/repeated_warning.h"

#include "engine/log.h"

namespace platform {

void RepeatedWarning::failed(const std::string& doing, const std::string& reason) {
    if (reason == reason_) {
        ++repeats_;
        return;
    }
    // Flushes the old run's count while reason_ still names that run.
    succeeded();
    reason_ = reason;
    engine::log().warn("game services: cannot {}: {}", doing, reason);
}

void RepeatedWarning::succeeded() {
    if (repeats_ > 0) {
        engine::log().warn("game services: {} more requests failed the same way: {}", repeats_, reason_);
    }
    reason_.clear();
    repeats_ = 0;
}

}  // namespace platform
