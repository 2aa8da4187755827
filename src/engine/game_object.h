#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/handle.h"
#include "engine/message.h"
#include "engine/object_pool.h"
#include "engine/transform.h"

namespace engine {

class Component;
class Scene;

// A thing in a scene: a name, a tag, an active flag, a transform and the
// components attached to it. The scene owns it; refer to it across frames
// through a Handle<GameObject>.
class GameObject : public Lifetime {
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Grows with every object the scene creates: the order of creation.
    std::uint64_t creationIndex() const { return creationIndex_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // Destroy is a request: the object (and everything under it) still exists
    // and answers calls until the end of the current frame.
    void destroy();
    bool isDestroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    T* getComponent() const;
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then up the parent chain.
    template <class T>
    T* getComponentInParent() const;

    using ComponentList = std::vector<PooledPtr<Component>, PoolAllocator<PooledPtr<Component>>>;
    const ComponentList& components() const { return components_; }

    // Calls every handler registered under `name` by this object's components.
    // Nothing is callable by name unless a component registered it. Returns
    // whether any handler ran; an inactive object receives no messages.
    bool sendMessage(std::string_view name, const MessageArg& arg = {});

  private:
    friend class Component;
    friend class Scene;
    friend class Transform;

    struct RegisteredMessage {
        std::string name;
        Component* owner;
        MessageHandler handler;
    };

    Component& attach(PooledPtr<Component> component, std::uint32_t hooks, const std::type_info& type);
    void refreshActiveInHierarchy();
    void forgetComponent(Component& component);

    Scene* scene_;
    // The scene's, where this object's components are made.
    ObjectPool* pool_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    ComponentList components_;
    std::vector<RegisteredMessage> messages_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool removing_ = false;
    std::uint64_t creationIndex_ = 0;
};

}  // namespace engine

#include "engine/component.h"

namespace engine {

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto made = makePooled<T, Component>(*pool_, std::forward<Args>(args)...);
    return static_cast<T&>(attach(std::move(made), hooksOf<T>(), typeid(T)));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& component : components_) {
        // A final type has no subclasses, so comparing exact types answers, at a fraction of a cast's cost.
        if constexpr (std::is_final_v<T>) {
            if (component->isExactly<T>()) {
                return static_cast<T*>(component.get());
            }
        } else if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* here = getComponent<T>()) {
        return here;
    }
    for (Transform* child : transform_.children()) {
        if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) {
        return found;
    }
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    for (Transform* child : transform_.children()) {
        auto below = child->gameObject().getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* at = &transform_; at != nullptr; at = at->parent()) {
        if (T* found = at->gameObject().getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
