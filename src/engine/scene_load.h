#pragma once

#include <string>

namespace engine {

// A background scene load as the game watches it: a progress from 0 to 1 and
// a done flag. The new scene replaces the current one when it is done.
class SceneLoad {
  public:
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // A load of a scene that is not registered is done at once and changes nothing.
    bool failed() const { return failed_; }

  private:
    friend class Runtime;

    std::string sceneName_;
    float progress_ = 0.0f;
    int framesWaited_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
