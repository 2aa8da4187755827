#pragma once

#include <string>
#include <vector>

namespace engine {

// A moment of a clip that calls the operation of that name on the animated object.
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start, 0 to its length
    std::string name;
};

// The part of an animation the game can see: how long it plays, whether it
// loops, and its events. Poses are the window's business.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds, above 0
    bool looping = false;
    std::vector<AnimationEvent> events;  // any order; raised in time order
};

}  // namespace engine
