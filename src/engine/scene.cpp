/*
 * Holds one scene's objects and carries each component through awake, enable, start, the frame
 * hooks, disable and destroy. A new component enters one list per hook it uses and the queue for
 * start; Runtime::step then calls the run methods in its fixed order, and no hook reaches a
 * component before runPendingStarts has started it. Destruction is deferred: destroy marks and
 * queues, and endOfFrame makes the last calls, unlists and frees. The lists hold plain pointers to
 * components owned by their objects, so a component must leave the lists before it is freed. The
 * enabledCalled_ flag pairs onEnable with onDisable on all these paths.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)), pool_(&runtime.objectPool()) {}

Scene::~Scene() {
    // Its components' last calls read this scene's single instances, whichever
    // scene ran last on this thread; then it stops being the running one.
    InstanceTable* previous = InstanceTable::running_;
    makeRunning();
    teardown();
    // If this scene was the running one, null is left behind, because instances_ is about to go
    // and a pointer to it would dangle.
    InstanceTable::running_ = previous == &instances_ ? nullptr : previous;
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    ObjectPtr made(makePooled<GameObject>(*pool_, *this, std::move(name)).release());
    objects_.push_back(std::move(made));
    // Refers to the object itself, not to its slot in the vector, so the reference stays good when
    // objects_ grows.
    GameObject& object = *objects_.back();
    object.creationIndex_ = ++createdCount_;
    if (parent != nullptr) {
        // A screen's widgets gain their children one by one as it is built: room for a
        // few at once spares most parents' lists their first two reallocations.
        if (parent->children_.capacity() == 0) {
            parent->children_.reserve(4);
        }
        object.transform().setParent(parent, false);
    }
    return object;
}

// The pool is fetched through the object before its destructor runs, since the object cannot be
// asked afterwards. The memory goes back as sizeof(GameObject), so this fits only objects of
// exactly that type.
void Scene::ObjectDelete::operator()(GameObject* object) const noexcept {
    ObjectPool& pool = object->scene().objectPool();
    object->~GameObject();
    pool.release(object, sizeof(GameObject));
}

// Position and rotation are set while construction is still open, so the awake and onEnable of the
// built components already see the final place. Inside another construction those calls wait until
// the outermost one ends.
GameObject& Scene::instantiate(const ObjectTemplate& source, glm::vec3 position, glm::quat rotation) {
    beginConstruction();
    GameObject& root = createObject(source.name);
    if (source.build) {
        source.build(root);
    }
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    endConstruction();
    return root;
}

// The parent is set before the build runs, so the build can already look up the hierarchy. Unlike
// the other overload, this one leaves the root's position and rotation as the build made them.
GameObject& Scene::instantiate(const ObjectTemplate& source, Transform& parent) {
    beginConstruction();
    GameObject& root = createObject(source.name, &parent);
    if (source.build) {
        source.build(root);
    }
    endConstruction();
    return root;
}

// Outside a construction the component gets awake and, if active, onEnable before this returns;
// inside one, both wait in pendingAwake_ for endConstruction. Either way start comes later, from
// runPendingStarts.
void Scene::attach(Component& component) {
    component.clock_ = &runtime_->clock();
    std::uint32_t hooks = component.hooks_;
    if (hooks & kHookFixedUpdate) fixedUpdates_.push_back(&component);
    if (hooks & kHookEngineFixedStep) engineFixedSteps_.push_back(&component);
    if (hooks & kHookUpdate) updates_.push_back(&component);
    if (hooks & kHookEngineFrameStep) engineFrameSteps_.push_back(&component);
    if (hooks & kHookLateUpdate) lateUpdates_.push_back(&component);
    pendingStart_.push_back(&component);
    if (constructionDepth_ > 0) {
        pendingAwake_.push_back(&component);
        return;
    }
    wake(component);
    // Asked after awake, which may have switched the component or its object off.
    if (component.isActiveAndEnabled()) {
        component.enabledCalled_ = true;
        component.onEnable();
    }
}

void Scene::wake(Component& component) {
    if (component.awoken_) {
        return;
    }
    // Set before the call, so an awake that leads back here for the same component does not run
    // twice.
    component.awoken_ = true;
    component.awake();
}

// Only the outermost end does the work: at depth 2 the first call drops to 1 and returns, the
// second reaches 0 and goes on. A call at depth 0 does nothing.
void Scene::endConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) {
        return;
    }
    // The list is taken out before the walk. Depth is 0 by now, so an awake that instantiates
    // something opens and finishes its own construction with pendingAwake_, without touching the
    // list walked here.
    std::vector<Component*> woken;
    woken.swap(pendingAwake_);
    // Every component is awake before any is enabled, so an onEnable may rely on its neighbours' awake.
    // Nothing is removed before the frame ends, so the list stays good while it is walked.
    for (Component* component : woken) {
        wake(*component);
    }
    for (Component* component : woken) {
        // An earlier awake or onEnable may have enabled this component already, or hidden it, so
        // both are checked at the last moment.
        if (!component->enabledCalled_ && component->isActiveAndEnabled()) {
            component->enabledCalled_ = true;
            component->onEnable();
        }
    }
    // The list's room serves the next construction: a window that makes its rows one
    // instantiate after another would otherwise grow a fresh list for each.
    if (pendingAwake_.empty()) {
        woken.clear();
        pendingAwake_.swap(woken);
    }
}

// Deals with this object's own components only and does not descend to children.
void Scene::activeChanged(GameObject& object, bool nowActive) {
    if (nowActive) {
        queueStarts(object);
    }
    // Walked by index because an onEnable may add components to this object and make the vector
    // reallocate. One added that way was enabled by attach, so its flag makes the loop pass over
    // it.
    for (std::size_t index = 0; index < object.components_.size(); ++index) {
        Component& component = *object.components_[index];
        // A component not yet awake is left to endConstruction, and a disabled one gets its
        // onEnable from enabledChanged once it is switched on.
        if (!component.awoken_ || !component.enabled_) {
            continue;
        }
        if (nowActive && !component.enabledCalled_) {
            component.enabledCalled_ = true;
            component.onEnable();
        } else if (!nowActive && component.enabledCalled_) {
            component.enabledCalled_ = false;
            // Hiding an object ends its components' routines. Switching off just the component, in
            // enabledChanged, does not stop them.
            scheduler_.stopRoutinesOf(component);
            component.onDisable();
        }
    }
}

// Expects enabled_ to hold the new value already.
void Scene::enabledChanged(Component& component) {
    // This can queue a component that is already waiting. The second entry is harmless, because
    // runPendingStarts skips whatever has started.
    if (component.enabled_ && !component.started_) {
        pendingStart_.push_back(&component);
    }
    if (!component.awoken_) {
        return;
    }
    bool shouldBeEnabled = component.isActiveAndEnabled();
    if (shouldBeEnabled && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        component.onEnable();
    } else if (!shouldBeEnabled && component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.onDisable();
    }
}

void Scene::queueStarts(GameObject& object) {
    for (auto& component : object.components_) {
        if (!component->started_) {
            pendingStart_.push_back(component.get());
        }
    }
}

// Runtime::step calls this twice, the second time after the fixed steps, so a component made
// during a fixed step is started before that frame's update.
void Scene::runPendingStarts() {
    // Only components added, shown or enabled since the last pass are queued; one
    // still waiting for its object to be shown leaves the queue and is queued
    // again when it is shown, so hidden windows cost nothing frame after frame.
    // Index-based: a start may add components, and with them entries.
    for (std::size_t index = 0; index < pendingStart_.size(); ++index) {
        Component* component = pendingStart_[index];
        if (component->started_ || !component->awoken_ || !component->isActiveAndEnabled()) {
            continue;
        }
        // Set before the call, so a start that switches its own component off and on again is not
        // run a second time.
        component->started_ = true;
        component->start();
    }
    pendingStart_.clear();
}

// Checked just before each call, so a component disabled or hidden by an earlier one in the same
// pass is skipped. A destroy request is not looked at: a doomed component keeps its calls until
// the end of the frame. With an idleBit of 0 the first test is true for every component.
bool Scene::isCallable(const Component& component, std::uint32_t idleBit) {
    return (component.idleHooks_ & idleBit) == 0 && component.started_ && component.enabled_ &&
           component.object_->activeInHierarchy_;
}

template <void (Component::*hook)()>
void Scene::runHook(HookList& list, std::uint32_t idleBit) {
    // Components added during the pass are not started yet and are skipped; a call
    // may grow the list, so it is walked by index.
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (isCallable(*list[index], idleBit)) {
            (list[index]->*hook)();
        }
    }
}

void Scene::runFixedStep() {
    // All fixedUpdate calls come before the first engineFixedStep, so the engine's step works with
    // what the components set for it.
    runHook<&Component::fixedUpdate>(fixedUpdates_);
    runHook<&Component::engineFixedStep>(engineFixedSteps_, kHookEngineFixedStep);
}

void Scene::runUpdate() { runHook<&Component::update>(updates_); }

void Scene::runScheduled() { scheduler_.runDue(runtime_->clock().now(), runtime_->clock().frameCount()); }

void Scene::runEngineFrameStep() {
    runHook<&Component::engineFrameStep>(engineFrameSteps_, kHookEngineFrameStep);
}

void Scene::runLateUpdate() { runHook<&Component::lateUpdate>(lateUpdates_); }

// Destroying a parent marks its whole subtree, so a later request for one of its children returns
// here and is not queued again. Objects of another scene are ignored.
void Scene::destroy(GameObject& object) {
    if (object.destroyRequested_ || &object.scene() != this) {
        return;
    }
    markForDestruction(object);
    doomedObjects_.push_back(&object);
}

void Scene::markForDestruction(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& component : object.components_) {
        component->destroyRequested_ = true;
    }
    for (Transform* child : object.transform().children()) {
        markForDestruction(child->gameObject());
    }
}

void Scene::destroy(Component& component) {
    if (component.destroyRequested_) {
        return;
    }
    component.destroyRequested_ = true;
    doomedComponents_.push_back(&component);
}

void Scene::endOfFrame() {
    // An onDestroy may destroy more; a bounded number of rounds keeps a faulty cycle from hanging the frame.
    for (int round = 0; round < 16 && (!doomedObjects_.empty() || !doomedComponents_.empty()); ++round) {
        // Each round takes both queues as they stand, so whatever an onDestroy adds falls to the
        // next round. Anything left after the sixteenth stays queued for the end of the next
        // frame.
        removeDoomed();
    }
}

// Works in the order mark, call back, unlist, free. All doomed objects still exist while the
// callbacks run, so an onDestroy can reach others that leave in the same round.
void Scene::removeDoomed() {
    std::vector<GameObject*> objects;
    objects.swap(doomedObjects_);
    std::vector<Component*> components;
    components.swap(doomedComponents_);

    // Everything leaving in this round is marked, so the lists below are swept
    // in one pass each, whatever the size of the scene.
    std::vector<GameObject*> order;
    for (GameObject* root : objects) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            // A child destroyed before its parent turns up twice, as a root and as a descendant;
            // the mark lets it into the order once. From a root P with children A and B, the order
            // is P, B, A.
            if (!at->removing_) {
                at->removing_ = true;
                order.push_back(at);
                for (Transform* child : at->transform().children()) {
                    stack.push_back(&child->gameObject());
                }
            }
        }
    }
    std::vector<Component*> loose;
    for (Component* component : components) {
        // A component whose object is leaving too is retired with that object, not as a loose one.
        if (!component->gameObject().removing_ && !component->removing_) {
            component->removing_ = true;
            loose.push_back(component);
        }
    }
    // Collects the hooks used by everything leaving, so that a hook list none of them is in need
    // not be swept.
    std::uint32_t hooks = 0;
    for (GameObject* object : order) {
        for (auto& component : object->components_) {
            component->removing_ = true;
            hooks |= component->hooks_;
        }
    }
    for (Component* component : loose) {
        hooks |= component->hooks_;
    }

    // Only an enabled component gets onDisable, and only one that was awake gets onDestroy.
    // Routines and invokes are dropped last, which also catches those the two callbacks have just
    // begun.
    auto retire = [&](Component& component) {
        if (component.enabledCalled_) {
            component.enabledCalled_ = false;
            component.onDisable();
        }
        if (component.awoken_) {
            component.onDestroy();
        }
        scheduler_.stopRoutinesOf(component);
        scheduler_.cancelInvokesOf(component);
    };
    for (Component* component : loose) {
        retire(*component);
    }
    for (GameObject* object : order) {
        for (auto& component : object->components_) {
            retire(*component);
        }
    }

    auto sweep = [](std::vector<Component*>& list) {
        std::erase_if(list, [](const Component* component) { return component->removing_; });
    };
    if (hooks & kHookFixedUpdate) sweep(fixedUpdates_);
    if (hooks & kHookEngineFixedStep) sweep(engineFixedSteps_);
    if (hooks & kHookUpdate) sweep(updates_);
    if (hooks & kHookEngineFrameStep) sweep(engineFrameSteps_);
    if (hooks & kHookLateUpdate) sweep(lateUpdates_);
    // These two do not depend on hook bits, since attach queues every component for start.
    sweep(pendingAwake_);
    sweep(pendingStart_);
    // Must follow the sweeps, which read removing_ through the listed pointers and so need the
    // components alive.
    for (Component* component : loose) {
        component->gameObject().forgetComponent(*component);
    }
    for (GameObject* object : order) {
        forgetTag(*object);
        Transform* parent = object->transform().parent();
        // Only the top of a leaving subtree has to be unhooked, from a parent that stays. Links
        // between objects that leave together need no care.
        if (parent != nullptr && !parent->gameObject().removing_) {
            object->transform().detachFromParent();
        }
    }
    if (!order.empty()) {
        // The survivors keep their creation order, on which findObject and teardown rely.
        std::erase_if(objects_, [](const ObjectPtr& object) { return object->removing_; });
    }
}

// Nothing is kept while a construction is open. The separate known flag lets a null camera be
// remembered as an answer too.
void Scene::rememberMainCamera(Camera* camera) const {
    if (constructionDepth_ > 0) {
        return;
    }
    mainCamera_ = camera;
    mainCameraKnown_ = true;
}

// Expects the object to carry its new tag already; the old one is passed in just to find the list
// to leave.
void Scene::tagChanged(GameObject& object, const std::string& oldTag) {
    forgetMainCamera();
    if (auto list = tagged_.find(oldTag); list != tagged_.end()) {
        auto& objects = list->second;
        objects.erase(std::remove(objects.begin(), objects.end(), &object), objects.end());
    }
    auto& objects = tagged_[object.tag()];
    // Keeps each list in creation order, whenever the tag was given: in a list with indices 2, 5
    // and 9, an object with index 7 goes in before 9. So findFirstWithTag returns the earliest
    // made active object.
    auto at = std::upper_bound(
        objects.begin(), objects.end(), object.creationIndex_,
        [](std::uint64_t index, const GameObject* other) { return index < other->creationIndex_; });
    objects.insert(at, &object);
}

void Scene::forgetTag(GameObject& object) {
    if (auto list = tagged_.find(object.tag()); list != tagged_.end()) {
        auto& objects = list->second;
        objects.erase(std::remove(objects.begin(), objects.end(), &object), objects.end());
    }
}

// Hidden objects stay in the tag lists and are filtered out here. The result is a copy, so the
// caller may retag or destroy objects while walking it.
std::vector<GameObject*> Scene::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    const std::vector<GameObject*>* list = taggedList(tag);
    if (list == nullptr) {
        return found;
    }
    for (GameObject* object : *list) {
        if (object->activeInHierarchy()) {
            found.push_back(object);
        }
    }
    return found;
}

// Slots are made on demand: slot 5 in an empty table creates six lists. Growing can move the
// lists, so a reference from enrolledIn must not be held across an enrolment.
void Scene::enrolIn(std::size_t slot, Component& component) {
    if (slot >= enrolled_.size()) {
        enrolled_.resize(slot + 1);
    }
    enrolled_[slot].push_back(&component);
    ++enrolmentChanges_;
}

// The bounds check also matters in teardown, which empties enrolled_ before the last callbacks; a
// component withdrawing from one of those finds no slot. The change count rises even when nothing
// was removed.
void Scene::withdrawFrom(std::size_t slot, Component& component) {
    if (slot < enrolled_.size()) {
        std::erase(enrolled_[slot], &component);
    }
    ++enrolmentChanges_;
}

const std::vector<Component*>& Scene::enrolledIn(std::size_t slot) const {
    // Static, so the reference returned for a slot nobody has used stays valid.
    static const std::vector<Component*> none;
    return slot < enrolled_.size() ? enrolled_[slot] : none;
}

// Null means the tag has no entry. A tag whose objects have all left keeps its entry and gives an
// empty list.
const std::vector<GameObject*>* Scene::taggedList(std::string_view tag) const {
    auto list = tagged_.find(tag);
    if (list == tagged_.end()) {
        return nullptr;
    }
    return &list->second;
}

GameObject* Scene::findFirstWithTag(std::string_view tag) const {
    const std::vector<GameObject*>* list = taggedList(tag);
    if (list == nullptr) {
        return nullptr;
    }
    for (GameObject* object : *list) {
        if (object->activeInHierarchy()) {
            return object;
        }
    }
    return nullptr;
}

// Looks through the objects in creation order, so of several active ones with the same name the
// first made is returned.
GameObject* Scene::findObject(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && object->name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

// Every onDisable runs before the first onDestroy, whereas removeDoomed makes both calls component
// by component. The tag and enrolment tables are emptied first, so the callbacks no longer find
// the old entries there.
void Scene::teardown() {
    if (tearingDown_) {
        return;
    }
    tearingDown_ = true;
    tagged_.clear();
    forgetMainCamera();
    enrolled_.clear();
    scheduler_.clear();
    for (auto& object : objects_) {
        for (auto& component : object->components_) {
            if (component->enabledCalled_) {
                component->enabledCalled_ = false;
                component->onDisable();
            }
        }
    }
    for (auto& object : objects_) {
        for (auto& component : object->components_) {
            if (component->awoken_) {
                component->onDestroy();
            }
        }
    }
    // Cleared a second time for whatever the callbacks have scheduled since.
    scheduler_.clear();
    for (HookList* list :
         {&fixedUpdates_, &engineFixedSteps_, &updates_, &engineFrameSteps_, &lateUpdates_}) {
        list->clear();
    }
    pendingAwake_.clear();
    pendingStart_.clear();
    // In reverse creation order: an object made under a parent goes before that parent.
    while (!objects_.empty()) {
        // Popped one at a time, because clear() does not promise an order of destruction.
        objects_.pop_back();
    }
}

}  // namespace engine
