#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

// The preference stores cannot be used. The message is one line naming the file
// and the reason, meant to be printed as it is before the program exits.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A system error as the player can act on it: a full disk in plain words.
inline std::string systemErrorText(int error) {
    if (error == ENOSPC || error == EDQUOT) return "the disk is full";
    return std::strerror(error);
}

}  // namespace platform
