/*
 * Turns the pointer's travel since the last drag event into camera heading and height.
 */
#include "battle/CamRotUI.h"

#include <algorithm>

#include "battle/CamFollow.h"

namespace {

glm::vec3 ScreenPoint(const engine::ui::PointerEvent& data) {
    return {data.position.x, data.position.y, 0.0f};
}

}  // namespace

void CamRotUI::OnBeginDrag(const engine::ui::PointerEvent& data) { m_vPrePos = ScreenPoint(data); }

void CamRotUI::OnEndDrag(const engine::ui::PointerEvent& data) { m_vPrePos = ScreenPoint(data); }

void CamRotUI::OnDrag(const engine::ui::PointerEvent& data) {
    const glm::vec3 now = ScreenPoint(data);
    const glm::vec3 d = now - m_vPrePos;
    // Stored even when there is no camera, so one that appears mid-drag does not jump by the
    // travel missed.
    m_vPrePos = now;
    CamFollow* cam = CamFollow::current.get();
    if (cam == nullptr) {
        return;
    }
    cam->lookAtAngle += d.x * kDegreesPerPixel;
    // A rise of 2 pixels takes a height of 2.5 to 1.9.
    cam->height = std::clamp(cam->height + d.y * kHeightPerPixel, kMinHeight, kMaxHeight);
}
