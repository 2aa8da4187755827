/*
 * Passes a component's requests on to what its object belongs to: enable changes to the scene,
 * routines and timed calls to the scene's scheduler with this component as owner, messages to the
 * object's own list. The way there leads through object_, which is still null in a constructor, so
 * these requests have to wait until the component is attached.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

Runtime& Component::runtime() const { return object_->scene().runtime(); }

Random& Component::random() const { return runtime().random(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the scene is told, so isActiveAndEnabled() already reflects the new value
    // inside enabledChanged.
    enabled_ = enabled;
    scene().enabledChanged(*this);
}

void Component::setStepIdle(HookBit hook, bool idle) {
    // Touches this hook's bit alone: with bits 2 and 8 set, clearing 8 leaves 2.
    idleHooks_ = idle ? idleHooks_ | hook : idleHooks_ & ~static_cast<std::uint32_t>(hook);
}

bool Component::isDestroyRequested() const { return destroyRequested_; }

RoutineId Component::startRoutine(Routine routine) {
    // A routine belongs to an active object: one asked of a hidden object would end before its first wait.
    if (!object_->activeInHierarchy() || destroyRequested_) {
        return 0;
    }
    const GameClock& time = clock();
    return scene().scheduler().start(*this, std::move(routine), time.now(), time.frameCount());
}

void Component::stopRoutine(RoutineId id) { scene().scheduler().stopRoutine(id); }

void Component::stopAllRoutines() { scene().scheduler().stopRoutinesOf(*this); }

TimerId Component::invoke(std::function<void()> call, float delaySeconds) {
    return scene().scheduler().invoke(*this, std::move(call), clock().now() + secondsToTicks(delaySeconds),
                                      0);
}

TimerId Component::invokeRepeating(std::function<void()> call, float firstDelaySeconds, float periodSeconds) {
    Ticks period = secondsToTicks(periodSeconds);
    // A repeat of no length would run without end inside one frame; a millisecond is the shortest.
    period = std::max(period, kTicksPerSecond / 1000);
    // Only the period has a floor: 0.0002 s becomes 0.001 s, while the first delay passes as
    // given.
    return scene().scheduler().invoke(*this, std::move(call),
                                      clock().now() + secondsToTicks(firstDelaySeconds), period);
}

void Component::cancelInvoke(TimerId id) { scene().scheduler().cancelInvoke(id); }

bool Component::isInvoking() const { return scene().scheduler().isInvoking(*this); }

void Component::registerMessage(std::string name, MessageHandler handler) {
    // Appended without looking for the name, so registering it twice keeps both entries.
    object_->messages_.push_back({std::move(name), this, std::move(handler)});
}

void Component::registerMessage(std::string name, std::function<void()> handler) {
    // The wrapper drops the argument; taking one also makes it match the MessageHandler overload
    // instead of calling this one again.
    registerMessage(std::move(name), [call = std::move(handler)](const MessageArg&) { call(); });
}

}  // namespace engine
