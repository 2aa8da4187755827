/*
 * Converts between local and world placement by recursing through the parent chain, and keeps the
 * tree's links. Only local values are stored, so the world setters first convert into the parent's
 * space. Each link is held twice, as the child's parent pointer and as an entry in the parent's
 * child list, and the two must change together.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

void Transform::setPosition(glm::vec3 world) {
    localPosition_ = parent_ == nullptr ? world : parent_->inverseTransformPoint(world);
}

void Transform::setRotation(glm::quat world) {
    world = glm::normalize(world);
    // World rotation is parent * local, so the parent's inverse must stand on the left.
    localRotation_ = parent_ == nullptr ? world : glm::inverse(parent_->rotation()) * world;
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate under a turned,
    // unevenly scaled parent.
    return parent_ == nullptr ? localScale_ : parent_->lossyScale() * localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }

glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ == nullptr ? inParent : parent_->transformPoint(inParent);
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    // Ancestors are undone from the root down, then translation, rotation and scale here:
    // unrotated, with position 10 and scale 2 on x, 14 gives 2.
    glm::vec3 inParent = parent_ == nullptr ? world : parent_->inverseTransformPoint(world);
    glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to 0 has lost its coordinate, so it yields 0 rather than infinity or NaN.
    auto safeDivide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
            safeDivide(unrotated.z, localScale_.z)};
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr) {
        at = at->parent_;
    }
    return *at;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // isChildOf also accepts the transform itself, so self-parenting is refused too; a cycle would
    // make the parent walks endless.
    if (parent == parent_ || (parent != nullptr && parent->isChildOf(*this))) {
        return;
    }
    // Read before detaching, since these values come from the old parent chain.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        glm::vec3 parentScale = parent_ == nullptr ? glm::vec3(1.0f) : parent_->lossyScale();
        // World scale 2 under parent scale 4 gives local 0.5; under 0 the world value is kept.
        auto safeDivide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
    }
    owner_->refreshActiveInHierarchy();
}

std::size_t Transform::siblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex()));
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C.
    const std::size_t place = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place), this);
}

void Transform::detachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

}  // namespace engine
