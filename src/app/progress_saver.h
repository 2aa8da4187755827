#pragma once

#include <functional>
#include <string>

namespace platform {
class SecurePreferences;
}

namespace app {

// Commits the progress of each frame once the frame is over, so that every
// game action is stored whole. When the store cannot take it (a full disk, an
// I/O error) the frame's changes are dropped, what was saved before stays,
// the player is told in one line and the game stops: playing on would show
// progress that a restart takes back.
class ProgressSaver {
  public:
    using Tell = std::function<void(const std::string& line)>;

    ProgressSaver(platform::SecurePreferences& progress, Tell tell)
        : progress_(progress), tell_(std::move(tell)) {}

    // False once saving has failed; the loop then ends.
    bool saveFrame();
    bool failed() const { return failed_; }

  private:
    platform::SecurePreferences& progress_;
    Tell tell_;
    bool failed_ = false;
};

// The line a player reads when progress could not be saved.
std::string describeSaveFailure(const std::string& reason);

}  // namespace app
