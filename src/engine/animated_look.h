#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/picture.h"

namespace engine {

class Animator;
class Look;
class Scene;

// Turns a billboard's picture with its animator: each animation state shows
// its own frames in turn, at a fixed rate from the moment the state began.
// The frame is worked out from the state's time only when the scene is about
// to be drawn, so a run that draws nothing pays nothing for it.
// Needs a Look and an Animator on the same object; without them it does nothing.
class AnimatedLook final : public Component {
  public:
    struct StateFrames {
        std::string state;
        std::vector<PictureRef> frames;
    };

    // The first entry also serves any state that has none of its own.
    std::vector<StateFrames> states;
    float framesPerSecond = 4.0f;

    // Listed with the scene while enabled, for showCurrentFrames.
    void onEnable() override;
    void onDisable() override;

    // Puts the current state's frame on the Look.
    void showCurrentFrame();
    // Does it for every enabled animated look of the scene: the runtime calls it before drawing.
    static void showCurrentFrames(Scene& scene);

  private:
    const StateFrames& framesFor(const Animator& animator);
    // The object's first component of its type, kept while it lives: components are only
    // ever appended, so a kept one stays the first until it is removed.
    template <class T>
    T* kept(Handle<T>& slot);

    Handle<Look> look_;
    Handle<Animator> animator_;

    // The last state's entry, found again only when the animator's state (or
    // the list) changes: every animated billboard asks at every drawn frame.
    std::shared_ptr<const void> seenController_;
    const char* seenState_ = nullptr;
    const StateFrames* seenStates_ = nullptr;
    std::size_t seenCount_ = 0;
    std::size_t shown_ = 0;
};

}  // namespace engine
