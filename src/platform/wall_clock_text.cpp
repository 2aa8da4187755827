/*
 * Formats the current time to the second, in local time or UTC; only the UTC text is marked, by a
 * final Z.
 */
#include "platform/wall_clock_text.h"

#include <ctime>

namespace platform {

namespace {

std::string Format(const std::tm& parts) {
    // A four-digit year needs 19 characters and the terminating zero.
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

std::string LocalDateTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return Format(parts);
}

std::string UtcDateTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    return Format(parts) + "Z";
}

}  // namespace platform
