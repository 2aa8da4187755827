/*
 * Ties an object to its scene: components made in the scene's pool are stored here and then
 * announced to the scene, which also hears of tag and activity changes. Activity is kept as the
 * object's own flag plus a cached result that includes its ancestors, and a change of either is
 * pushed down the transform tree. Messages are looked up by name among the handlers registered by
 * the object's components.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene),
      pool_(&scene.objectPool()),
      name_(std::move(name)),
      transform_(*this),
      components_(ComponentList::allocator_type(*pool_)) {}

GameObject::~GameObject() {
    // Keep the links of whatever outlives this object sound, whatever the order of removal.
    endLifetime();
    for (Transform* child : transform_.children_) {
        child->parent_ = nullptr;
    }
    transform_.children_.clear();
    transform_.detachFromParent();
    // Handlers go before components, since each entry holds a raw pointer to its owner.
    messages_.clear();
    components_.clear();
}

Component& GameObject::attach(PooledPtr<Component> component, std::uint32_t hooks,
                              const std::type_info& type) {
    // These fields are filled in before the scene gets the component, as the scene is passed
    // nothing else about it.
    component->object_ = this;
    component->hooks_ = hooks;
    component->type_ = &type;
    if (components_.empty()) {
        // Most objects carry two to four components: one allocation instead of three.
        components_.reserve(4);
    }
    components_.push_back(std::move(component));
    Component& attached = *components_.back();
    scene_->attach(attached);
    return attached;
}

void GameObject::forgetComponent(Component& component) {
    messages_.erase(
        std::remove_if(messages_.begin(), messages_.end(),
                       [&](const RegisteredMessage& message) { return message.owner == &component; }),
        messages_.end());
    // Erasing the owning pointer ends the component, so the reference passed in must not be used
    // afterwards.
    components_.erase(
        std::remove_if(components_.begin(), components_.end(),
                       [&](const PooledPtr<Component>& held) { return held.get() == &component; }),
        components_.end());
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) {
        return;
    }
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    scene_->tagChanged(*this, old);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so a parent must be refreshed before its children. A child
    // hidden by itself stays inactive when its parent is shown: false && true is false.
    bool nowActive = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the walk here, because nothing below depends on anything else from
    // above.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    // Stored before the calls below, which read it through the children's parent link.
    activeInHierarchy_ = nowActive;
    // Parents hear of it before their children, as objects are shown top down.
    scene_->activeChanged(*this, nowActive);
    // Goes by index and asks for the list anew each time, so no iterator is held across calls that
    // may change the children.
    for (std::size_t index = 0; index < transform_.children().size(); ++index) {
        transform_.children()[index]->gameObject().refreshActiveInHierarchy();
    }
}

void GameObject::destroy() { scene_->destroy(*this); }

bool GameObject::sendMessage(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) {
        return false;
    }
    // Handlers are copied first: one may register or remove others.
    std::vector<MessageHandler> handlers;
    for (const auto& message : messages_) {
        if (message.name == name) {
            handlers.push_back(message.handler);
        }
    }
    if (handlers.empty()) {
        log().debug("No handler for message '{}' on '{}'", name, name_);
        return false;
    }
    for (auto& handler : handlers) {
        handler(arg);
    }
    return true;
}

}  // namespace engine
