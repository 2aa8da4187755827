#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

struct CompiledCondition {
    std::size_t parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::IsTrue;
    double threshold = 0.0;
};

struct CompiledTransition {
    std::optional<std::size_t> from;  // none: from any state
    std::size_t to = 0;
    std::vector<CompiledCondition> conditions;
    bool hasExitTime = false;
    bool canTransitionToSelf = false;
};

// A controller with its names resolved to indices, as an animator plays it.
struct AnimatorGraph {
    std::vector<CompiledTransition> transitions;
    // Indices into transitions, each list in the order given: those from any
    // state, and per state its own, so a frame's choice walks only what can apply.
    std::vector<std::size_t> fromAnyState;
    std::vector<std::vector<std::size_t>> fromState;
    // Per state, whether one of its own transitions waits for the end of its clip.
    std::vector<bool> waitsForExitTime;
    std::size_t entryState = 0;
    // Per state, the indices of its clip's events in time order (ties keep their order).
    std::vector<std::vector<std::size_t>> eventOrder;
};

// Nothing, and what is wrong in `problem`, for a controller with unnamed or
// repeated states or parameters, a state without a clip, a clip length that is
// not above 0, an event outside its clip, a negative speed, a name that leads
// nowhere, a condition that does not fit its parameter's type, a transition
// with neither a condition nor an exit time, or an exit time on a transition from any state.
std::optional<AnimatorGraph> compileAnimatorGraph(const AnimatorController& controller, std::string& problem);
// The same, compiled on the first call and kept with the controller for the calls after.
std::shared_ptr<const AnimatorGraph> compiledGraphOf(const AnimatorController& controller,
                                                     std::string& problem);

std::optional<std::size_t> findParameter(const AnimatorController& controller, std::string_view name);
std::optional<std::size_t> findState(const AnimatorController& controller, std::string_view name);

}  // namespace engine
