#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // Bools and triggers read it as 0 (false, not set) or 1, ints as a whole number.
    double defaultValue = 0.0;

    static AnimatorParameter boolean(std::string name, bool value = false);
    static AnimatorParameter integer(std::string name, int value = 0);
    static AnimatorParameter floating(std::string name, float value = 0.0f);
    static AnimatorParameter trigger(std::string name);
};

enum class AnimatorConditionMode {
    IsTrue,     // a bool that is true, or a trigger that is set
    IsFalse,    // bools only
    Equals,     // ints only
    NotEquals,  // ints only
    Greater,    // ints and floats
    Less,       // ints and floats
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::IsTrue;
    double threshold = 0.0;

    static AnimatorCondition isTrue(std::string parameter);
    static AnimatorCondition isFalse(std::string parameter);
    static AnimatorCondition triggered(std::string trigger) { return isTrue(std::move(trigger)); }
    static AnimatorCondition equals(std::string parameter, int value);
    static AnimatorCondition notEquals(std::string parameter, int value);
    static AnimatorCondition greater(std::string parameter, double threshold);
    static AnimatorCondition less(std::string parameter, double threshold);
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // required
    float speed = 1.0f;                         // 0 or more; 0 holds the clip still
};

struct AnimatorTransition {
    std::string from;  // kAnyState: taken from whatever state plays
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; the triggers they use are consumed
    // Also waits for the end of the source state's clip (the end of a loop for a looping clip).
    // Not for transitions from any state.
    bool hasExitTime = false;
    // Whether a transition from any state may restart the state that already plays.
    bool canTransitionToSelf = false;
};

inline const std::string kAnyState;

struct AnimatorGraph;
struct AnimatorController;

// A controller's checked and compiled form, made when the first animator is given the
// controller and shared by every animator given it after (see compiledGraphOf). A copy
// of a controller, or one assigned over, starts without one, so it is checked anew.
class CompiledAnimatorGraph {
  public:
    CompiledAnimatorGraph() = default;
    CompiledAnimatorGraph(const CompiledAnimatorGraph& /*other*/) {}
    CompiledAnimatorGraph& operator=(const CompiledAnimatorGraph& /*other*/);

  private:
    friend std::shared_ptr<const AnimatorGraph> compiledGraphOf(const AnimatorController& controller,
                                                                std::string& problem);
    // Games side by side on several threads share the game's controllers.
    std::mutex mutex_;
    bool made_ = false;
    std::shared_ptr<const AnimatorGraph> graph_;
    std::string problem_;
};

// The states an animator moves between and what moves it, made by scene code
// and shared by every animator that plays it. It is checked when the first
// animator is given it (see compileAnimatorGraph for what makes one valid), so
// change it only before that; a changed copy is checked anew.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string entryState;  // empty: the first state
    mutable CompiledAnimatorGraph compiled;
};

}  // namespace engine
