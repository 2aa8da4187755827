#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A failure that repeats (a full disk, a cloud held locked) is warned of
// once, and the number of further failures for the same reason follows when
// the run of them ends: at a success, a different reason, or the end of the
// object. Keyed by the reason, since requests of several kinds fail alike.
class RepeatedWarning {
  public:
    RepeatedWarning() = default;
    RepeatedWarning(const RepeatedWarning&) = delete;
    RepeatedWarning& operator=(const RepeatedWarning&) = delete;
    ~RepeatedWarning() { succeeded(); }

    void failed(const std::string& doing, const std::string& reason);
    void succeeded();

  private:
    std::string reason_;
    std::int64_t repeats_ = 0;
};

}  // namespace platform
