#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/saved_game_size.h"

// A fixed buffer of exactly one saved-game blob with one cursor for writing and
// reading little-endian integers. A push or pop that would run past either end
// does nothing and says so; the buffer never grows.
class CPacket {
  public:
    static constexpr std::size_t kSize = platform::kSavedGameBytes;
    using Buffer = std::array<std::uint8_t, kSize>;

    const Buffer& buffer() const { return buffer_; }
    Buffer& buffer() { return buffer_; }
    std::int32_t position() const { return position_; }
    void setPosition(std::int32_t position) { position_ = position; }

    bool push(std::int32_t data);
    bool push(std::int64_t data);
    std::optional<std::int32_t> pop_int32();
    std::optional<std::int64_t> pop_int64();

    // Copies all of `source` to byte 0, whatever `position` says, then moves the
    // cursor to `position`. A source longer than the buffer copies nothing.
    bool overwrite(std::span<const std::uint8_t> source, std::int32_t position);

  private:
    bool fits(std::size_t width) const;
    void write(std::uint64_t bits, std::size_t width);
    std::uint64_t read(std::size_t width);

    Buffer buffer_{};
    std::int32_t position_ = 0;
};
