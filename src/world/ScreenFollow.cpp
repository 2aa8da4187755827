#include "world/ScreenFollow.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

namespace {

// Well below a pixel at the distances the battle camera keeps (about 300
// pixels a unit): the camera eases its height toward its aim for a long
// while, and the hero turns to its target, by amounts no one could see.
constexpr float kStill = 1e-3f;
constexpr float kStillTurn = 1e-7f;

bool SameView(const FollowedView& a, const FollowedView& b) {
    return glm::all(glm::lessThan(glm::abs(a.camera - b.camera), glm::vec3(kStill))) &&
           glm::all(glm::lessThan(glm::abs(a.anchor - b.anchor), glm::vec3(kStill))) &&
           std::abs(glm::dot(a.cameraTurn, b.cameraTurn)) > 1.0f - kStillTurn;
}

}  // namespace

void FollowAnchor(engine::Component& widget, const engine::GameObject& anchor, float lift,
                  engine::GameObject* body, FollowedView& last) {
    const engine::Camera* camera = engine::Camera::main(widget.scene());
    if (camera == nullptr) {
        return;
    }
    const FollowedView now{camera->transform().position(), camera->transform().rotation(),
                           anchor.transform().position(), true};
    // Only a widget with its rect was ever placed, so a still view needs no look for it.
    if (last.placed && SameView(now, last)) {
        return;
    }
    auto* rect = widget.getComponent<engine::ui::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    last = now;
    const glm::vec3 screen = camera->worldToScreenPoint(now.anchor + glm::vec3(0.0f, lift, 0.0f));
    const bool inFront = screen.z > 0.0f;
    if (body != nullptr && body->activeSelf() != inFront) {
        body->setActive(inFront);
    }
    if (inFront) {
        rect->setCanvasPosition({screen.x, screen.y});
    }
}
