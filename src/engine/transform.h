#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent. World
// values are derived from the parent chain on every call, so they are never
// stale after a parent moves.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 position) { localPosition_ = position; }
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat rotation) { localRotation_ = glm::normalize(rotation); }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 scale) { localScale_ = scale; }

    // Most objects stand at the scene root and are asked every frame: those answer inline.
    glm::vec3 position() const {
        return parent_ == nullptr ? localPosition_ : parent_->transformPoint(localPosition_);
    }
    void setPosition(glm::vec3 world);
    glm::quat rotation() const {
        return parent_ == nullptr ? localRotation_ : parent_->rotation() * localRotation_;
    }
    void setRotation(glm::quat world);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;

    Transform* parent() const { return parent_; }
    // Moves this under a new parent (null: the scene root). With keepWorld the
    // object stays where it is in the world; otherwise its local values stay.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();
    // Its place among its parent's children, which orders the drawing and the
    // taps of widgets: later siblings lie over earlier ones. An object at the
    // scene root has index 0 and keeps its place; an index past the end means last.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling() { setSiblingIndex(static_cast<std::size_t>(-1)); }

  private:
    friend class Scene;
    friend class GameObject;
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
