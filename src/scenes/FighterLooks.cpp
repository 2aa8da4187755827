/*
 * Caches each fighter's picture frames by name and state list, so equal requests share one
 * immutable set.
 */
#include "scenes/FighterLooks.h"

#include "scenes/PlaceholderArt.h"

namespace scenes::templates {

std::shared_ptr<const FighterLooks::Frames> FighterLooks::Of(const std::string& fighter,
                                                             const std::vector<std::string>& states) const {
    std::vector<std::string> key{fighter};
    key.insert(key.end(), states.begin(), states.end());
    // Held while the frames are made too, so two threads asking for the same key can't both make
    // them.
    std::lock_guard lock(mutex_);
    auto& frames = made_[key];
    if (!frames) {
        frames = std::make_shared<const Frames>(art::FighterFrames(fighter, states));
    }
    return frames;
}

}  // namespace scenes::templates
