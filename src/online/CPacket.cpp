/*
 * Stores and reads back 4- and 8-byte integers through one shared cursor. Each push and pop asks
 * fits first, because write and read index the buffer unchecked; the cursor moves only on success.
 * Since no widths are stored, values must be popped in the order and sizes they were pushed.
 */
#include "online/CPacket.h"

#include <algorithm>

// A negative position is refused before the cast could make it huge. An 8-byte value fits at 1384,
// ending exactly at 1392, but not at 1385.
bool CPacket::fits(std::size_t width) const {
    return position_ >= 0 && static_cast<std::size_t>(position_) + width <= kSize;
}

void CPacket::write(std::uint64_t bits, std::size_t width) {
    for (std::size_t byte = 0; byte < width; ++byte) {
        // Lowest byte first: 0x0102 in four bytes becomes 02 01 00 00.
        buffer_[static_cast<std::size_t>(position_) + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
    }
    position_ += static_cast<std::int32_t>(width);
}

std::uint64_t CPacket::read(std::size_t width) {
    std::uint64_t bits = 0;
    for (std::size_t byte = 0; byte < width; ++byte) {
        bits |= std::uint64_t{buffer_[static_cast<std::size_t>(position_) + byte]} << (8 * byte);
    }
    position_ += static_cast<std::int32_t>(width);
    return bits;
}

bool CPacket::push(std::int32_t data) {
    if (!fits(sizeof data)) {
        return false;
    }
    write(static_cast<std::uint32_t>(data), sizeof data);
    return true;
}

bool CPacket::push(std::int64_t data) {
    if (!fits(sizeof data)) {
        return false;
    }
    write(static_cast<std::uint64_t>(data), sizeof data);
    return true;
}

std::optional<std::int32_t> CPacket::pop_int32() {
    if (!fits(sizeof(std::int32_t))) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(read(sizeof(std::int32_t))));
}

std::optional<std::int64_t> CPacket::pop_int64() {
    if (!fits(sizeof(std::int64_t))) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(read(sizeof(std::int64_t)));
}

bool CPacket::overwrite(std::span<const std::uint8_t> source, std::int32_t position) {
    if (source.size() > kSize) {
        return false;
    }
    std::copy(source.begin(), source.end(), buffer_.begin());
    // The position is taken unchecked; one out of range makes the next push or pop fail in fits.
    position_ = position;
    return true;
}
