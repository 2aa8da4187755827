#pragma once

#include <cstdint>
#include <deque>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/instance_table.h"
#include "engine/object_pool.h"
#include "engine/object_template.h"
#include "engine/scheduler.h"
#include "engine/type_slot.h"

namespace engine {

class Camera;
class Runtime;

// Owns the objects of one scene and runs their hooks in the frame's order,
// and everything that lives as long as the scene: its single instances and
// its registries of components by type. Leaving a scene (destroying it) ends
// all of them, with its routines and timers.
class Scene {
  public:
    Scene(Runtime& runtime, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return *runtime_; }
    Scheduler& scheduler() { return scheduler_; }
    // Where this scene's objects and components are made: the runtime's, which outlives its scenes.
    ObjectPool& objectPool() { return *pool_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const ObjectTemplate& source, glm::vec3 position,
                            glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The copy keeps the template's local placement under the parent.
    GameObject& instantiate(const ObjectTemplate& source, Transform& parent);

    void destroy(GameObject& object);
    void destroy(Component& component);

    // Active objects with the tag, in creation order; objects left "Untagged" are not listed.
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    GameObject* findObject(std::string_view name) const;
    // The first active object with the tag, without building a list: for lookups made every frame.
    GameObject* findFirstWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> findComponents(bool includeInactive = false) const;
    std::size_t objectCount() const { return objects_.size(); }

    // Components a walk over the whole scene would be too slow to find every
    // frame (the canvases, asked for whenever the pointer is down, the bodies
    // every physics step) enrol while enabled, under their type. In order of enrolment.
    template <class T>
    void enrol(T& component) {
        enrolIn(typeSlot<T>(), component);
    }
    template <class T>
    void withdraw(T& component) {
        withdrawFrom(typeSlot<T>(), component);
    }
    template <class T>
    const std::vector<Component*>& enrolled() const {
        return enrolledIn(typeSlot<T>());
    }
    // Grows with every enrolment and withdrawal, and when an enrolled component
    // says that what others read of it changed: what was worked out from the
    // enrolled may be kept while this stands.
    std::uint64_t enrolmentChanges() const { return enrolmentChanges_; }
    void enrolledChanged() { ++enrolmentChanges_; }

    // Where Camera::main keeps its answer, asked by every widget that follows the
    // world every frame. It is forgotten whenever a camera is enabled or disabled
    // (which its object's showing, hiding and removal do too) and whenever a tag
    // changes. Nothing is kept while the scene is being built: a camera made then
    // is enabled only when the build ends, yet may already be the main one.
    // Measured: without it the seed-1 autoplay hour takes 11 % more instructions.
    bool knowsMainCamera() const { return mainCameraKnown_ && constructionDepth_ == 0; }
    Camera* knownMainCamera() const { return mainCamera_; }
    void rememberMainCamera(Camera* camera) const;
    void forgetMainCamera() { mainCameraKnown_ = false; }

    // The single instances registered in this scene (see SingleInstance).
    InstanceTable& instances() { return instances_; }
    // Makes this the scene whose single instances `current` reads on this
    // thread, until another scene is made running here or this one ends. The
    // runtime does it while it builds the scene and at every frame.
    void makeRunning() { InstanceTable::running_ = &instances_; }

    // While constructing, new components are woken together when the outermost construction ends.
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction();

    // The frame's phases, called by the runtime in this order.
    void runPendingStarts();
    void runFixedStep();
    void runUpdate();
    void runScheduled();
    void runEngineFrameStep();
    void runLateUpdate();
    void endOfFrame();

  private:
    friend class GameObject;
    friend class Component;

    void attach(Component& component);
    void tagChanged(GameObject& object, const std::string& oldTag);
    void forgetTag(GameObject& object);
    void wake(Component& component);
    void activeChanged(GameObject& object, bool nowActive);
    void queueStarts(GameObject& object);
    void enabledChanged(Component& component);
    void markForDestruction(GameObject& object);
    void removeDoomed();
    // The components with one hook, in the order they were added. Each is asked
    // whether it is callable as the pass reaches it: a kept list of the callable
    // ones saved 2.6 % of the seed-1 autoplay hour (2,533 M to 2,468 M
    // instructions), not worth its upkeep.
    using HookList = std::vector<Component*>;
    // Passes by the components that said the hook has nothing to do (idleBit; 0 for the game's hooks).
    // The hook is a template argument so each pass makes a plain virtual call, some ten million an hour.
    template <void (Component::*hook)()>
    void runHook(HookList& list, std::uint32_t idleBit = 0);
    static bool isCallable(const Component& component, std::uint32_t idleBit);
    void teardown();
    void enrolIn(std::size_t slot, Component& component);
    void withdrawFrom(std::size_t slot, Component& component);
    const std::vector<Component*>& enrolledIn(std::size_t slot) const;

    Runtime* runtime_;
    std::string name_;
    ObjectPool* pool_;
    // Ends an object made in the pool: every object has the same size, so the scene's
    // list of a thousand keeps a plain pointer each.
    struct ObjectDelete {
        void operator()(GameObject* object) const noexcept;
    };
    using ObjectPtr = std::unique_ptr<GameObject, ObjectDelete>;
    std::vector<ObjectPtr> objects_;
    // Objects by tag, in creation order; the hero and the enemies look each other up every second.
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
    const std::vector<GameObject*>* taggedList(std::string_view tag) const;
    mutable Camera* mainCamera_ = nullptr;
    mutable bool mainCameraKnown_ = false;
    std::uint64_t createdCount_ = 0;
    // A deque, so a list being walked stays put when a type enrols for the first time.
    std::deque<std::vector<Component*>> enrolled_;
    std::uint64_t enrolmentChanges_ = 0;
    InstanceTable instances_{*this};
    HookList fixedUpdates_;
    HookList engineFixedSteps_;
    HookList updates_;
    HookList engineFrameSteps_;
    HookList lateUpdates_;
    // Components waiting for their awake and their start; those removed before are swept out.
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    Scheduler scheduler_;
    int constructionDepth_ = 0;
    bool tearingDown_ = false;
};

template <class T>
std::vector<T*> Scene::findComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object->components()) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }
    return found;
}

}  // namespace engine
