#include "world/ScreenFollow.h"

#include <glm/vec3.hpp>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"

void FollowAnchor(engine::Component& widget, const engine::GameObject& anchor, float lift,
                  engine::GameObject* body) {
    const engine::Camera* camera = engine::Camera::main(widget.scene());
    auto* rect = widget.getComponent<engine::ui::RectTransform>();
    if (camera == nullptr || rect == nullptr) {
        return;
    }
    const glm::vec3 point = anchor.transform().position() + glm::vec3(0.0f, lift, 0.0f);
    const glm::vec3 screen = camera->worldToScreenPoint(point);
    const bool inFront = screen.z > 0.0f;
    if (body != nullptr && body->activeSelf() != inFront) {
        body->setActive(inFront);
    }
    if (inFront) {
        rect->setCanvasPosition({screen.x, screen.y});
    }
}
