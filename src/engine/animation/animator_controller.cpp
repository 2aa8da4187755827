/*
 * Builds parameters and conditions for a controller, storing each default and threshold as a
 * double whatever its type, so that one number field serves bools, ints and floats. Nothing is
 * checked here: a condition that names an unknown parameter, or one of the wrong type, is only
 * found when the controller is compiled.
 */
#include "engine/animation/animator_controller.h"

namespace engine {

AnimatorParameter AnimatorParameter::boolean(std::string name, bool value) {
    return {std::move(name), AnimatorParameterType::Bool, value ? 1.0 : 0.0};
}

AnimatorParameter AnimatorParameter::integer(std::string name, int value) {
    // A double holds every 32-bit int exactly: 16777217 stays as it is, where a float would round
    // it to 16777216.
    return {std::move(name), AnimatorParameterType::Int, static_cast<double>(value)};
}

AnimatorParameter AnimatorParameter::floating(std::string name, float value) {
    return {std::move(name), AnimatorParameterType::Float, static_cast<double>(value)};
}

AnimatorParameter AnimatorParameter::trigger(std::string name) {
    return {std::move(name), AnimatorParameterType::Trigger, 0.0};
}

AnimatorCondition AnimatorCondition::isTrue(std::string parameter) {
    return {std::move(parameter), AnimatorConditionMode::IsTrue, 0.0};
}

AnimatorCondition AnimatorCondition::isFalse(std::string parameter) {
    return {std::move(parameter), AnimatorConditionMode::IsFalse, 0.0};
}

AnimatorCondition AnimatorCondition::equals(std::string parameter, int value) {
    return {std::move(parameter), AnimatorConditionMode::Equals, static_cast<double>(value)};
}

AnimatorCondition AnimatorCondition::notEquals(std::string parameter, int value) {
    return {std::move(parameter), AnimatorConditionMode::NotEquals, static_cast<double>(value)};
}

AnimatorCondition AnimatorCondition::greater(std::string parameter, double threshold) {
    return {std::move(parameter), AnimatorConditionMode::Greater, threshold};
}

AnimatorCondition AnimatorCondition::less(std::string parameter, double threshold) {
    return {std::move(parameter), AnimatorConditionMode::Less, threshold};
}

}  // namespace engine
