/*
 * Finds the scene's main camera and converts between world space and canvas units. The two screen
 * conversions undo each other and share a cached tangent of half the vertical view angle. The
 * matrices are built from the same position, rotation and field of view. Enabling or disabling a
 * camera drops the scene's remembered main camera, so the next main() searches again.
 */
#include "engine/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Depths this close to the camera plane would divide by zero; they are pushed to it, keeping their side.
constexpr float kSmallestDepth = 1e-6f;

}  // namespace

Camera* Camera::main(const Scene& scene) {
    if (scene.knowsMainCamera()) {
        return scene.knownMainCamera();
    }
    Camera* found = findMain(scene);
    scene.rememberMainCamera(found);
    return found;
}

Camera* Camera::findMain(const Scene& scene) {
    // The usual case: the first tagged object holds the camera.
    if (GameObject* first = scene.findFirstWithTag("MainCamera")) {
        if (auto* camera = first->getComponent<Camera>(); camera != nullptr && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    // The first object is searched again with all its components: getComponent may have returned a
    // disabled camera while another on the same object is enabled.
    for (GameObject* object : scene.findObjectsWithTag("MainCamera")) {
        for (const auto& component : object->components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            if (camera != nullptr && camera->isActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

// A newly enabled camera may come before the remembered one in the search order.
void Camera::onEnable() { scene().forgetMainCamera(); }

void Camera::onDisable() { scene().forgetMainCamera(); }

void Camera::setFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        log().error("Camera '{}' refused a field of view of {} degrees; it needs one above 0 and below 180",
                    gameObject().name(), degrees);
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::setClipPlanes(float nearClip, float farClip) {
    // An infinite far plane would pass the comparisons, so it is checked separately.
    if (!(nearClip > 0.0f && farClip > nearClip) || !std::isfinite(farClip)) {
        log().error("Camera '{}' refused clip planes {} and {}; it needs 0 < near < far", gameObject().name(),
                    nearClip, farClip);
        return;
    }
    near_ = nearClip;
    far_ = farClip;
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 view = glm::inverse(transform().rotation()) * (world - transform().position());
    float depth = view.z;
    if (std::abs(depth) < kSmallestDepth) {
        // signbit also tells -0 from +0. Only the divisor is adjusted; the returned z keeps the
        // true depth.
        depth = std::signbit(depth) ? -kSmallestDepth : kSmallestDepth;
    }
    const float halfHeight = tanOfHalfView();
    // With a view of 60 degrees halfHeight is about 0.577, so a point 10 ahead and 5.77 up gets y
    // = 1, the top edge, which becomes 1280 on the canvas.
    const glm::vec2 ndc{view.x / (depth * halfHeight * kAspect), view.y / (depth * halfHeight)};
    const glm::vec2 screen = (ndc + 1.0f) * 0.5f * ui::Canvas::kReferenceSize;
    return {screen, view.z};
}

float Camera::tanOfHalfView() const {
    // The cache starts at 0 degrees, a value setFieldOfView refuses, so the first call computes
    // the tangent.
    if (tangentFor_ != fieldOfView_) {
        tangent_ = std::tan(glm::radians(fieldOfView_) * 0.5f);
        tangentFor_ = fieldOfView_;
    }
    return tangent_;
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
    const glm::vec2 ndc = screen / ui::Canvas::kReferenceSize * 2.0f - 1.0f;
    const float halfHeight = tanOfHalfView();
    // A point at depth 1 is enough, as only its direction counts.
    const glm::vec3 view{ndc.x * halfHeight * kAspect, ndc.y * halfHeight, 1.0f};
    return {transform().position(), glm::normalize(transform().rotation() * view)};
}

glm::mat4 Camera::viewMatrix() const {
    // The object's scale is left out, so scaling a camera object does not distort the view.
    const glm::mat4 placed =
        glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(placed);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), kAspect, near_, far_);
}

}  // namespace engine
