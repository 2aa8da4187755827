/*
 * Runs a controller's state machine for one object: it stores the parameters, takes at most one
 * transition a frame, moves the clip time on and sends the clip's events to the object as
 * messages. Parameter values are all doubles, held in values_ in the order of the controller's
 * parameters. settled_ spares the transition tests until a parameter or the state changes, and
 * nextEventAt_ spares the event scan until an event is due. entries_ rises with each state
 * entered, which tells one play of a state from the next.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/game_clock.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

namespace {

// Summed frame times miss exact clip times by far less than this; an event
// this close ahead is raised in the frame that reaches it.
constexpr double kTimeTolerance = 1e-5;

const char* typeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "integer";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "unknown";
}

// The earliest moment after `checked` at which an event of the clip falls, by the
// same sum raiseEvents makes; infinity when none is to come.
double nextEventAfter(const AnimationClip& clip, double checked) {
    const double length = clip.length;
    // Loops below this one end a whole clip length before `checked`.
    const double firstLoop = clip.looping ? std::max(0.0, std::floor(checked / length) - 1.0) : 0.0;
    double next = std::numeric_limits<double>::infinity();
    for (const AnimationEvent& event : clip.events) {
        // Steps through the loops until the event falls after `checked`. With length 2, an event
        // at 0.5 and `checked` 4.5, the search starts at loop 1: 2.5 and 4.5 are not later, so 6.5
        // is the answer. In a clip that does not loop, a past event never comes again.
        for (double loop = firstLoop;; loop += 1.0) {
            const double at = loop * length + event.time;
            if (at > checked) {
                next = std::min(next, at);
                break;
            }
            if (!clip.looping) {
                break;
            }
        }
    }
    return next;
}

}  // namespace

bool Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) {
        controller_.reset();
        graph_.reset();
        values_.clear();
        // Counting this as an entry makes raiseEvents stop if one of its handlers removed the
        // controller.
        ++entries_;
        return true;
    }
    std::string problem;
    // The graph is compiled before any member changes, so a refused controller leaves the current
    // one playing with its values.
    std::shared_ptr<const AnimatorGraph> graph = compiledGraphOf(*controller, problem);
    if (!graph) {
        log().error("Animator on '{}' refused controller '{}': {}", gameObject().name(), controller->name,
                    problem);
        return false;
    }
    controller_ = std::move(controller);
    graph_ = std::move(graph);
    values_.clear();
    for (const auto& parameter : controller_->parameters) {
        values_.push_back(parameter.defaultValue);
    }
    // Names missing from the last controller may be reported once more for this one.
    warned_.clear();
    enterState(graph_->entryState);
    return true;
}

void Animator::engineFrameStep() {
    if (!controller_) {
        return;
    }
    // Transitions come before time, so a state entered now already plays this frame's time and can
    // raise its first events. An end of clip reached in advance is therefore acted on in the next
    // frame.
    takeTransition();
    advance(clock().deltaTime());
}

const double* Animator::valueOf(std::string_view name, AnimatorParameterType type) const {
    std::optional<std::size_t> index = controller_ ? findParameter(*controller_, name) : std::nullopt;
    // A parameter of the right name but another type counts as missing. The pointer returned leads
    // into values_, so it holds only until the controller is next set.
    if (index && controller_->parameters[*index].type == type) {
        return &values_[*index];
    }
    if (warned_.insert(std::string(name)).second) {
        log().warn("Animator on '{}' has no {} parameter '{}'", gameObject().name(), typeName(type), name);
    }
    return nullptr;
}

double* Animator::valueOf(std::string_view name, AnimatorParameterType type) {
    return const_cast<double*>(std::as_const(*this).valueOf(name, type));
}

void Animator::store(std::string_view name, AnimatorParameterType type, double value) {
    double* slot = valueOf(name, type);
    // Storing the same value again leaves settled_ alone, so callers may set a bool at every
    // frame, as Pursuit::Approach does, without new transition tests.
    if (slot == nullptr || *slot == value) {
        return;
    }
    *slot = value;
    settled_ = false;
}

void Animator::setBool(std::string_view name, bool value) {
    store(name, AnimatorParameterType::Bool, value ? 1.0 : 0.0);
}

bool Animator::getBool(std::string_view name) const {
    const double* slot = valueOf(name, AnimatorParameterType::Bool);
    return slot != nullptr && *slot != 0.0;
}

void Animator::setInteger(std::string_view name, int value) {
    store(name, AnimatorParameterType::Int, static_cast<double>(value));
}

int Animator::getInteger(std::string_view name) const {
    const double* slot = valueOf(name, AnimatorParameterType::Int);
    return slot != nullptr ? static_cast<int>(*slot) : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    // NaN equals nothing, itself included, so each store of it would count as a change and wake
    // the transition tests.
    if (std::isnan(value)) {
        log().warn("Animator on '{}' refused NaN for '{}'", gameObject().name(), name);
        return;
    }
    store(name, AnimatorParameterType::Float, static_cast<double>(value));
}

float Animator::getFloat(std::string_view name) const {
    const double* slot = valueOf(name, AnimatorParameterType::Float);
    return slot != nullptr ? static_cast<float>(*slot) : 0.0f;
}

// A trigger stays set until resetTrigger or until a transition that has it among its conditions is
// taken.
void Animator::setTrigger(std::string_view name) { store(name, AnimatorParameterType::Trigger, 1.0); }

void Animator::resetTrigger(std::string_view name) { store(name, AnimatorParameterType::Trigger, 0.0); }

bool Animator::isTriggerSet(std::string_view name) const {
    const double* slot = valueOf(name, AnimatorParameterType::Trigger);
    return slot != nullptr && *slot != 0.0;
}

// The view points into the controller and is good only as long as that lives; without a controller
// it is empty.
std::string_view Animator::currentStateName() const {
    return controller_ ? std::string_view(controller_->states[state_].name) : std::string_view();
}

// Needs a controller: callers check for one first.
const AnimationClip& Animator::clip() const { return *controller_->states[state_].clip; }

float Animator::currentStateTime() const {
    if (!controller_) {
        return 0.0f;
    }
    const double length = clip().length;
    // elapsed_ keeps growing over the loops, so 5 s into a looping clip of length 2 gives 1;
    // without looping it stops at the length.
    return static_cast<float>(clip().looping ? std::fmod(elapsed_, length) : elapsed_);
}

float Animator::normalizedTime() const {
    // Not wrapped: the same 5 s of a 2 s clip give 2.5, two whole loops and a half.
    return controller_ ? static_cast<float>(elapsed_ / clip().length) : 0.0f;
}

bool Animator::holds(const CompiledCondition& condition) const {
    const double value = values_[condition.parameter];
    switch (condition.mode) {
        case AnimatorConditionMode::IsTrue:
            return value != 0.0;
        case AnimatorConditionMode::IsFalse:
            return value == 0.0;
        case AnimatorConditionMode::Equals:
            return value == condition.threshold;
        case AnimatorConditionMode::NotEquals:
            return value != condition.threshold;
        case AnimatorConditionMode::Greater:
            return value > condition.threshold;
        case AnimatorConditionMode::Less:
            return value < condition.threshold;
    }
    return false;
}

bool Animator::exitTimeReached() const {
    if (clip().looping) {
        // For a loop this holds only in the frame after a step that crossed its end, such as 0.95
        // to 1.05 with length 1. If the other conditions fail then, the transition waits for the
        // next crossing. A clip that does not loop keeps its end reached.
        return loopEndedLastStep_;
    }
    return elapsed_ >= clip().length - kTimeTolerance;
}

bool Animator::canTake(const CompiledTransition& transition) const {
    // Without this, a transition from any state would restart its own target at every frame in
    // which its conditions held.
    if (!transition.from && transition.to == state_ && !transition.canTransitionToSelf) {
        return false;
    }
    if (transition.hasExitTime && !exitTimeReached()) {
        return false;
    }
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const CompiledCondition& condition) { return holds(condition); });
}

const CompiledTransition* Animator::firstTakable(const std::vector<std::size_t>& candidates) const {
    for (std::size_t index : candidates) {
        if (canTake(graph_->transitions[index])) {
            return &graph_->transitions[index];
        }
    }
    return nullptr;
}

void Animator::takeTransition() {
    if (settled_) {
        return;
    }
    // Transitions from any state come first, then the playing state's own, each in the order given.
    const CompiledTransition* taken = firstTakable(graph_->fromAnyState);
    if (taken == nullptr) {
        taken = firstTakable(graph_->fromState[state_]);
    }
    if (taken == nullptr) {
        // With nothing to take, only a changed parameter or a new state can alter the answer, and
        // both clear settled_. Where a transition waits for the exit time, the passing of time can
        // alter it too, so such a state is never settled.
        settled_ = !graph_->waitsForExitTime[state_];
        return;
    }
    // Only the triggers the taken transition tested are used up; others stay set for a later one.
    for (const auto& condition : taken->conditions) {
        if (controller_->parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
            values_[condition.parameter] = 0.0;
        }
    }
    enterState(taken->to);
}

void Animator::enterState(std::size_t state) {
    state_ = state;
    elapsed_ = 0.0;
    justEntered_ = true;
    loopEndedLastStep_ = false;
    settled_ = false;
    // Counted even when a state enters itself, so its events are due afresh.
    ++entries_;
}

void Animator::advance(float deltaTime) {
    const AnimationClip& playing = clip();
    const double length = playing.length;
    const double from = elapsed_;
    double to = from + static_cast<double>(deltaTime) * controller_->states[state_].speed;
    if (!playing.looping) {
        to = std::min(to, length);
    }
    // Only a transition that waits for the clip's end reads it.
    loopEndedLastStep_ =
        playing.looping && graph_->waitsForExitTime[state_] &&
        std::floor((to + kTimeTolerance) / length) > std::floor((from + kTimeTolerance) / length);
    elapsed_ = to;
    // The first step of a play has no lower bound, so an event at time 0 is raised. Later steps
    // begin exactly where the last one ended, tolerance included: a step ending at 0.499995 looks
    // up to 0.500005 and raises an event at 0.5, and the next looks only past 0.500005, so it is
    // not raised twice.
    const double after = justEntered_ ? -std::numeric_limits<double>::infinity() : from + kTimeTolerance;
    justEntered_ = false;
    const double upTo = to + kTimeTolerance;
    // Every event this play could raise now lies after the last look and before the next event then found.
    if (eventsSeenIn_ == entries_ && after >= eventsSeenUpTo_ && upTo < nextEventAt_) {
        return;
    }
    raiseEvents(after, upTo);
}

void Animator::raiseEvents(double after, double upTo) {
    const std::vector<std::size_t>& order = graph_->eventOrder[state_];
    if (order.empty()) {
        // A clip without events marks all time as looked at, so advance does not come back here
        // during this play.
        eventsSeenIn_ = entries_;
        eventsSeenUpTo_ = -std::numeric_limits<double>::infinity();
        nextEventAt_ = std::numeric_limits<double>::infinity();
        return;
    }
    // A handler may change the controller or the state; what it leaves behind is not this frame's.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const AnimationClip& playing = clip();
    const std::uint64_t entry = entries_;
    const double length = playing.length;
    const double lastLoop = playing.looping ? std::floor(upTo / length) : 0.0;
    const double firstLoop = playing.looping ? std::max(0.0, std::floor(after / length) - 1.0) : 0.0;
    // Going loop by loop, with the events of each in time order, keeps the whole sequence in
    // order. A long step from 0.2 to 2.6 over a clip of length 1 with an event at 0.5 raises it
    // three times, at 0.5, 1.5 and 2.5.
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (std::size_t index : order) {
            const AnimationEvent& event = playing.events[index];
            const double at = loop * length + event.time;
            if (at <= after || at > upTo) {
                continue;
            }
            gameObject().sendMessage(event.name);
            // The handler moved the animator on, so the remaining events are dropped. `order`
            // belongs to the graph, which may have been replaced, and must not be read again.
            if (entries_ != entry) {
                return;
            }
        }
    }
    // Noted only after a full scan; after an early return the old entry number no longer matches,
    // so the next advance scans again.
    eventsSeenIn_ = entry;
    eventsSeenUpTo_ = upTo;
    nextEventAt_ = nextEventAfter(playing, upTo);
}

}  // namespace engine
