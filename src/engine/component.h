#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/handle.h"
#include "engine/message.h"
#include "engine/routine.h"
#include "engine/timer_id.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Runtime;
class GameClock;
class Random;

// Which hooks a component type overrides; the scene calls a hook only on
// components that have it, so a scene of a thousand widgets costs nothing per frame.
enum HookBit : std::uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookEngineFixedStep = 1u << 1,
    kHookUpdate = 1u << 2,
    kHookEngineFrameStep = 1u << 3,
    kHookLateUpdate = 1u << 4,
};

// Behaviour attached to an object. Override the hooks you need, as public
// members (the scene finds them by type when the component is added):
//   awake      once, when the component is created (after a template's fields are set)
//   onEnable   each time it becomes enabled and its object active in the hierarchy
//   onDisable  each time that ends, and before onDestroy
//   start      once, before its first update
//   fixedUpdate every physics step (0.02 s of game time)
//   update     every frame
//   lateUpdate every frame, after the frame's movement
//   onDestroy  once, when it is really removed at the end of the frame
// engineFixedStep and engineFrameStep belong to the engine's own components
// (physics, navigation, animation, particles) and run after the game's hooks.
class Component : public Lifetime {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void engineFixedStep() {}
    virtual void update() {}
    virtual void engineFrameStep() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    // Physics: called once per physics step while this object's trigger volume overlaps another body.
    virtual void onTriggerStay(GameObject& /*other*/) {}

    GameObject& gameObject() const { return *object_; }
    // Inline (below): hooks ask for these several times a frame each.
    Transform& transform() const;
    Scene& scene() const;
    Runtime& runtime() const;
    const GameClock& clock() const { return *clock_; }
    Random& random() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from the frame's destroy request (of this component or its object) on.
    bool isDestroyRequested() const;

    template <class T>
    T* getComponent() const;

    // Whether this is a T and not something derived from it. The type is noted
    // when the component is added, and one program holds one record of each
    // type, so this is a comparison of addresses: lookups made every frame never
    // compare type names.
    template <class T>
    bool isExactly() const {
        return type_ == &typeid(T);
    }

    // Whether this is a ui::Graphic. The draw walk asks it of every component
    // of every widget, where a cast would cost far more.
    bool isGraphic() const { return graphic_; }

    // Starts a routine owned by this component: it runs at once up to its first
    // wait, and ends with the component, when its object becomes inactive, or with the scene.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls that end only with the component (or a cancel), active or not.
    TimerId invoke(std::function<void()> call, float delaySeconds);
    TimerId invokeRepeating(std::function<void()> call, float firstDelaySeconds, float periodSeconds);
    void cancelInvoke(TimerId id);
    bool isInvoking() const;

    // Makes `name` callable through GameObject::sendMessage on this component's object.
    void registerMessage(std::string name, MessageHandler handler);
    void registerMessage(std::string name, std::function<void()> handler);

  protected:
    // For ui::Graphic's constructor alone.
    void markAsGraphic() { graphic_ = true; }
    // For the engine's own components: while one of their step hooks (engineFrameStep,
    // engineFixedStep) would change nothing, as for an agent without a path, they say so
    // and the scene stops calling it; they say so again the moment it has work. Only
    // calls that would do nothing are left out, so the order of the others stands.
    // Measured: without it the seed-1 autoplay hour takes 4.8 % more instructions.
    void setStepIdle(HookBit hook, bool idle);

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* object_ = nullptr;
    const GameClock* clock_ = nullptr;
    std::uint32_t hooks_ = 0;
    std::uint32_t idleHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool removing_ = false;
    bool graphic_ = false;
    const std::type_info* type_ = nullptr;
};

template <class T>
constexpr std::uint32_t hooksOf() {
    std::uint32_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
        hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::engineFixedStep), void (Component::*)()>)
        hooks |= kHookEngineFixedStep;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::engineFrameStep), void (Component::*)()>)
        hooks |= kHookEngineFrameStep;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
    return hooks;
}

}  // namespace engine

#include "engine/game_object.h"

namespace engine {

inline Transform& Component::transform() const { return object_->transform(); }

inline Scene& Component::scene() const { return object_->scene(); }

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ != nullptr && object_->activeInHierarchy();
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
