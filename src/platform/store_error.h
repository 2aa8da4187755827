#pragma once

#include <stdexcept>

namespace platform {

// The preference stores cannot be used. The message is one line naming the file
// and the reason, meant to be printed as it is before the program exits.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
