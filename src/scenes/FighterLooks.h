#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/animated_look.h"

namespace scenes::templates {

// Under this path in the runtime's resources.
inline constexpr const char* kFighterLooksPath = "FighterLooks";

// The billboard frames of every fighter, made on its first use and kept: the
// battle scene is rebuilt at every fall of the hero, with its eighteen skins
// and its world cats, and every enemy brings its own. Pictures never change,
// so the runtimes of one process may share the frames, on any thread.
class FighterLooks {
  public:
    using Frames = std::vector<engine::AnimatedLook::StateFrames>;

    std::shared_ptr<const Frames> Of(const std::string& fighter,
                                     const std::vector<std::string>& states) const;

  private:
    mutable std::mutex mutex_;
    // By the fighter and its states, as one fighter may be asked with other states.
    mutable std::map<std::vector<std::string>, std::shared_ptr<const Frames>> made_;
};

}  // namespace scenes::templates
