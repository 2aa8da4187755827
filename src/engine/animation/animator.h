#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_graph.h"
#include "engine/component.h"

namespace engine {

// Plays a controller on its object (the model): in the frame's movement it
// takes at most one transition, then advances the state's clip by the frame
// time × the state's speed and raises every event the clip passes, in time
// order, as a message to its object. An animator on an inactive object holds still.
class Animator final : public Component {
  public:
    void engineFrameStep() override;

    // Starts the controller's entry state with every parameter at its default.
    // A controller with a fault is refused with an error and the old one kept;
    // null stops the animator.
    bool setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // By parameter name. A name the controller lacks, or of another type, is
    // warned about once per name and otherwise ignored; reads then give 0 or false.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    // A trigger stays set until a transition that uses it is taken, or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;

    // Empty without a controller.
    std::string_view currentStateName() const;
    // Seconds into the current play of the state's clip.
    float currentStateTime() const;
    // How many times the state's clip has played through; never past 1 for a clip that does not loop.
    float normalizedTime() const;

  private:
    double* valueOf(std::string_view name, AnimatorParameterType type);
    void store(std::string_view name, AnimatorParameterType type, double value);
    const double* valueOf(std::string_view name, AnimatorParameterType type) const;
    bool holds(const CompiledCondition& condition) const;
    bool canTake(const CompiledTransition& transition) const;
    bool exitTimeReached() const;
    const CompiledTransition* firstTakable(const std::vector<std::size_t>& candidates) const;
    void takeTransition();
    void enterState(std::size_t state);
    void advance(float deltaTime);
    // Those after `after` up to `upTo`, in seconds of the state's play.
    void raiseEvents(double after, double upTo);
    const AnimationClip& clip() const;

    std::shared_ptr<const AnimatorController> controller_;
    // Shared with every animator of the same controller.
    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<double> values_;
    std::size_t state_ = 0;
    double elapsed_ = 0.0;  // seconds played in the current state, all loops together
    bool justEntered_ = false;
    bool loopEndedLastStep_ = false;
    std::uint64_t entries_ = 0;  // grows with every state entered, so event raising can tell a switch
    // No transition could be taken when last looked, and nothing the choice reads has
    // changed since: no parameter, no state. A state with a transition that waits for
    // its clip's end is looked at every frame, since the clip's time is part of the choice.
    bool settled_ = false;
    // What the last full look for events found: in the state entered as entries_ was
    // eventsSeenIn_ (0: none yet, as entries_ is 1 or more once playing), every event up
    // to eventsSeenUpTo_ was raised and the next one falls at nextEventAt_.
    std::uint64_t eventsSeenIn_ = 0;
    double eventsSeenUpTo_ = 0.0;
    double nextEventAt_ = 0.0;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
