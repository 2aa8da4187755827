/*
 * Shared set-up for the animation tests: a runtime holding one model with an animator, stepped at
 * 60 frames a second, and a log of the events that reach the model.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/runtime.h"

namespace animation_test {

inline std::shared_ptr<const engine::AnimationClip> clip(std::string name, float length, bool looping,
                                                         std::vector<engine::AnimationEvent> events = {}) {
    return std::make_shared<engine::AnimationClip>(
        engine::AnimationClip{std::move(name), length, looping, std::move(events)});
}

struct Heard {
    std::string event;
    int frame;
    bool operator==(const Heard&) const = default;
};

// A model with an animator and a listener that notes each event it is sent, with the frame.
struct ModelScene {
    // Declared first because the references below are initialised from it in order.
    engine::Runtime runtime;
    engine::GameObject& model = runtime.scene().createObject("model");
    engine::Animator& animator = model.addComponent<engine::Animator>();
    std::vector<Heard> heard;
    int frame = 0;

    struct Listener : engine::Component {};

    void listenFor(const std::vector<std::string>& events) {
        auto& listener = model.addComponent<Listener>();
        for (const auto& event : events) {
            // The handler keeps a pointer to this scene, so the scene must stay where it was
            // built.
            listener.registerMessage(event, [this, event] { heard.push_back({event, frame}); });
        }
    }

    void frames(int count) {
        for (int step = 0; step < count; ++step) {
            // Counted before the step, so events raised in the first step are noted as frame 1.
            ++frame;
            runtime.stepSeconds(1.0 / 60.0);
        }
    }
};

}  // namespace animation_test
