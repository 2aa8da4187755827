#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A failure that repeats (a full disk, a cloud held locked) is warned of
// once, and the number of further failures for the same reason follows when
// a failure for another reason comes or the object ends. Keyed by the reason,
// since requests of several kinds fail alike; a request that succeeds
// meanwhile (a read while writes are refused) does not start the run again.
class RepeatedWarning {
  public:
    RepeatedWarning() = default;
    RepeatedWarning(const RepeatedWarning&) = delete;
    RepeatedWarning& operator=(const RepeatedWarning&) = delete;
    ~RepeatedWarning() { sayRepeats(); }

    void failed(const std::string& doing, const std::string& reason);

  private:
    void sayRepeats();

    std::string reason_;
    std::int64_t repeats_ = 0;
};

}  // namespace platform
