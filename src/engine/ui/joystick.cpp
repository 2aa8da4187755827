/*
 * Turns a pointer press, drag and release into a stick position of length at most 1. Press and
 * drag go through follow(), release and disabling through release(), and both end in moveTo(),
 * which stores the position, places the knob and reports changes.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Joystick::setDeadZone(float deadZone) {
    if (std::isnan(deadZone)) {
        return;
    }
    deadZone_ = clamp01(deadZone);
}

void Joystick::setHandle(RectTransform* handle) {
    handle_ = Handle<RectTransform>(handle);
    // Puts the new knob at the current position at once; the position is unchanged, so no event
    // fires.
    moveTo(position_);
}

float Joystick::radius() const {
    const auto* own = getComponent<RectTransform>();
    if (own == nullptr) {
        return 0.0f;
    }
    const glm::vec2 size = own->rect().size();
    return std::min(size.x, size.y) * 0.5f;
}

void Joystick::onPointerDown(const PointerEvent& event) {
    if (held_) {
        return;
    }
    held_ = true;
    onDragStart.invoke();
    follow(event.position);
}

void Joystick::onDrag(const PointerEvent& event) {
    if (held_) {
        follow(event.position);
    }
}

void Joystick::onPointerUp(const PointerEvent&) { release(); }

void Joystick::onDisable() { release(); }

void Joystick::follow(glm::vec2 point) {
    const float reach = radius();
    const auto* own = getComponent<RectTransform>();
    if (reach <= 0.0f || own == nullptr) {
        moveTo(glm::vec2(0.0f));
        return;
    }
    // With radius 100, a pointer 150 to the right gives (1.5, 0), shortened below to (1, 0).
    glm::vec2 offset = (point - own->rect().center()) / reach;
    const float length = glm::length(offset);
    if (length < deadZone_) {
        offset = glm::vec2(0.0f);
    } else if (length > 1.0f) {
        offset /= length;
    }
    moveTo(offset);
}

void Joystick::moveTo(glm::vec2 position) {
    const bool changed = position != position_;
    position_ = position;
    if (RectTransform* knob = handle_.get()) {
        knob->setAnchoredPosition(position_ * radius());
    }
    if (changed) {
        onValueChanged.invoke(position_);
    }
}

void Joystick::release() {
    if (!held_) {
        return;
    }
    // Cleared before the events, so a listener that disables the stick cannot run the release
    // twice.
    held_ = false;
    moveTo(glm::vec2(0.0f));
    onDragEnd.invoke();
}

}  // namespace engine::ui
