/*
 * Checks a controller and turns the names in it into indices, so that states and transitions need
 * no name lookup while it plays. The checks go from parameters to states with their clips to
 * transitions, and the first fault ends the work with its text. Later steps lean on earlier ones:
 * a transition is resolved against names already known to be unique, and event order is worked out
 * for clips known to exist. The outcome, a graph or a refusal, is kept in the controller under its
 * mutex for the animators that share it.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace engine {

namespace {

// Parameter names are a few letters long and looked up every frame: a plain
// loop over them costs less than calling the library's comparison for each.
bool sameName(std::string_view a, std::string_view b) {
    // The loop indexes b by a's length, so without this test it would read past the end of a
    // shorter b.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t at = 0; at < a.size(); ++at) {
        if (a[at] != b[at]) {
            return false;
        }
    }
    return true;
}

bool conditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::IsTrue:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IsFalse:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEquals:
            return type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    }
    // Reached only by a mode outside the enumerators, such as one cast from a number; it fits no
    // type, so the condition is refused.
    return false;
}

std::optional<std::string> parameterProblem(const AnimatorController& controller) {
    // Holds views into the controller's own strings, so the controller must not change while the
    // check runs.
    std::set<std::string_view> seen;
    for (const auto& parameter : controller.parameters) {
        if (parameter.name.empty()) {
            return "a parameter has no name";
        }
        if (!seen.insert(parameter.name).second) {
            return fmt::format("parameter '{}' appears twice", parameter.name);
        }
        if (!std::isfinite(parameter.defaultValue)) {
            return fmt::format("parameter '{}' has a default that is not finite", parameter.name);
        }
    }
    return std::nullopt;
}

std::optional<std::string> clipProblem(const AnimatorState& state) {
    if (!state.clip) {
        return fmt::format("state '{}' has no clip", state.name);
    }
    const AnimationClip& clip = *state.clip;
    // NaN needs the finite test, as `<= 0` is false for it and would let it through.
    if (!std::isfinite(clip.length) || clip.length <= 0.0f) {
        return fmt::format("clip '{}' of state '{}' has a length of {} s", clip.name, state.name,
                           clip.length);
    }
    for (const auto& event : clip.events) {
        // Written as a negated range so that a NaN time, which fails both comparisons, is refused
        // too. Both ends count as inside: in a clip of 2 s, events at 0 and at 2 pass and one at
        // 2.1 does not.
        if (!(event.time >= 0.0f && event.time <= clip.length)) {
            return fmt::format("event '{}' of clip '{}' is at {} s, outside the clip", event.name, clip.name,
                               event.time);
        }
    }
    return std::nullopt;
}

std::optional<std::string> stateProblem(const AnimatorController& controller) {
    if (controller.states.empty()) {
        return "it has no states";
    }
    std::set<std::string_view> seen;
    for (const auto& state : controller.states) {
        if (state.name.empty()) {
            return "a state has no name";
        }
        if (!seen.insert(state.name).second) {
            return fmt::format("state '{}' appears twice", state.name);
        }
        if (!std::isfinite(state.speed) || state.speed < 0.0f) {
            return fmt::format("state '{}' has a speed of {}", state.name, state.speed);
        }
        // Comes after the name checks, so the clip's message can point to its state by a name that
        // is neither empty nor repeated.
        if (auto problem = clipProblem(state)) {
            return problem;
        }
    }
    if (!controller.entryState.empty() && !findState(controller, controller.entryState)) {
        return fmt::format("the entry state '{}' does not exist", controller.entryState);
    }
    return std::nullopt;
}

// Writes `compiled` only once every check has passed. The parameter is looked up first because its
// index is needed to read the type that the mode must fit.
std::optional<std::string> compileCondition(const AnimatorController& controller,
                                            const AnimatorCondition& condition, CompiledCondition& compiled) {
    auto parameter = findParameter(controller, condition.parameter);
    if (!parameter) {
        return fmt::format("a condition names the unknown parameter '{}'", condition.parameter);
    }
    if (!conditionFits(condition.mode, controller.parameters[*parameter].type)) {
        return fmt::format("a condition does not fit the type of parameter '{}'", condition.parameter);
    }
    if (!std::isfinite(condition.threshold)) {
        return fmt::format("a condition on '{}' has a threshold that is not finite", condition.parameter);
    }
    compiled = {*parameter, condition.mode, condition.threshold};
    return std::nullopt;
}

std::optional<std::string> compileTransition(const AnimatorController& controller,
                                             const AnimatorTransition& transition,
                                             CompiledTransition& compiled) {
    // Spelled out only for a refusal: every fighter's animator compiles its transitions as the battle is
    // built.
    const auto route = [&transition] {
        return fmt::format("the transition from '{}' to '{}'",
                           transition.from.empty() ? "any state" : transition.from, transition.to);
    };
    // An empty `from` leaves compiled.from unset, and compileAnimatorGraph later files such a
    // transition under fromAnyState. An exit time is refused there because it refers to the clip
    // of one source state.
    if (!transition.from.empty()) {
        compiled.from = findState(controller, transition.from);
        if (!compiled.from) {
            return route() + " starts at an unknown state";
        }
    } else if (transition.hasExitTime) {
        return route() + " has an exit time, which a transition from any state cannot have";
    }
    auto to = findState(controller, transition.to);
    if (!to) {
        return route() + " leads to an unknown state";
    }
    compiled.to = *to;
    // An empty condition list holds trivially, so without an exit time nothing would hold this
    // transition back.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        return route() + " has neither a condition nor an exit time";
    }
    compiled.hasExitTime = transition.hasExitTime;
    compiled.canTransitionToSelf = transition.canTransitionToSelf;
    for (const auto& condition : transition.conditions) {
        CompiledCondition resolved;
        // A fault here leaves `compiled` half filled; compileAnimatorGraph then drops it together
        // with the whole graph.
        if (auto problem = compileCondition(controller, condition, resolved)) {
            return route() + ": " + *problem;
        }
        compiled.conditions.push_back(resolved);
    }
    return std::nullopt;
}

// Sorts indices and leaves the events alone, as the clip is const and may be shared. Events at
// 0.5, 0.2 and 0.5 s give the order 1, 0, 2: the stable sort keeps the two at 0.5 as they were
// listed.
std::vector<std::size_t> eventsInTimeOrder(const AnimationClip& clip) {
    std::vector<std::size_t> order(clip.events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return clip.events[a].time < clip.events[b].time; });
    return order;
}

}  // namespace

// The index counts into controller.parameters and is what CompiledCondition stores, so reordering
// the parameters after compiling would make conditions point to the wrong ones.
std::optional<std::size_t> findParameter(const AnimatorController& controller, std::string_view name) {
    for (std::size_t index = 0; index < controller.parameters.size(); ++index) {
        if (sameName(controller.parameters[index].name, name)) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> findState(const AnimatorController& controller, std::string_view name) {
    for (std::size_t index = 0; index < controller.states.size(); ++index) {
        if (controller.states[index].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

// Takes nothing from the other side, so only this object's mutex is locked. Dropping the kept
// graph does not disturb an animator that already holds it, since the shared_ptr keeps it alive.
CompiledAnimatorGraph& CompiledAnimatorGraph::operator=(const CompiledAnimatorGraph& /*other*/) {
    std::lock_guard lock(mutex_);
    made_ = false;
    graph_.reset();
    problem_.clear();
    return *this;
}

std::shared_ptr<const AnimatorGraph> compiledGraphOf(const AnimatorController& controller,
                                                     std::string& problem) {
    CompiledAnimatorGraph& kept = controller.compiled;
    // Held through the compile as well: a second thread that asks meanwhile waits, then finds
    // made_ set and takes the same graph.
    std::lock_guard lock(kept.mutex_);
    if (!kept.made_) {
        if (std::optional<AnimatorGraph> graph = compileAnimatorGraph(controller, kept.problem_)) {
            kept.graph_ = std::make_shared<const AnimatorGraph>(std::move(*graph));
        }
        // Set after a refusal too, so a faulty controller is compiled once and later callers get
        // the kept text. If compiling throws, the flag stays false and the next call tries again.
        kept.made_ = true;
    }
    // On success `problem` is left as the caller passed it, so the returned pointer, not the text,
    // tells whether it worked.
    if (!kept.graph_) {
        problem = kept.problem_;
    }
    return kept.graph_;
}

std::optional<AnimatorGraph> compileAnimatorGraph(const AnimatorController& controller,
                                                  std::string& problem) {
    if (auto found = parameterProblem(controller)) {
        problem = *found;
        return std::nullopt;
    }
    if (auto found = stateProblem(controller)) {
        problem = *found;
        return std::nullopt;
    }
    AnimatorGraph graph;
    for (const auto& transition : controller.transitions) {
        CompiledTransition compiled;
        if (auto found = compileTransition(controller, transition, compiled)) {
            problem = *found;
            return std::nullopt;
        }
        graph.transitions.push_back(std::move(compiled));
    }
    // Both tables get an entry for every state up front, because the loop below writes to them by
    // state index. A state that no transition leaves keeps an empty list and false.
    graph.fromState.resize(controller.states.size());
    graph.waitsForExitTime.resize(controller.states.size(), false);
    // Going by rising index keeps each list in the order the controller gives. With states idle 0,
    // run 1 and hit 2, the transitions idle to run, any to hit and run to idle give fromState[0] =
    // {0}, fromAnyState = {1} and fromState[1] = {2}.
    for (std::size_t index = 0; index < graph.transitions.size(); ++index) {
        const auto& from = graph.transitions[index].from;
        (from ? graph.fromState[*from] : graph.fromAnyState).push_back(index);
        if (from && graph.transitions[index].hasExitTime) {
            graph.waitsForExitTime[*from] = true;
        }
    }
    // stateProblem has refused an empty state list and an entry name that findState can't find, so
    // both index 0 and the dereferenced result name a real state.
    graph.entryState = controller.entryState.empty() ? 0 : *findState(controller, controller.entryState);
    // Pushed in state order, so eventOrder is indexed by state like the two tables above.
    for (const auto& state : controller.states) {
        graph.eventOrder.push_back(eventsInTimeOrder(*state.clip));
    }
    return graph;
}

}  // namespace engine
