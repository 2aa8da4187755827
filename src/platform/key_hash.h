#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Hashes a key given as a std::string or a std::string_view alike, so that a
// hashed container keyed by std::string finds a string_view without first
// copying it into a string (with std::equal_to<> as its key equality).
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

}  // namespace platform
