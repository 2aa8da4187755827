/*
 * Shows a damage number above a point in the world and destroys itself after kLifetime.
 * OnDamageText sets the look and the anchor, and lateUpdate then projects the anchor onto the
 * canvas each frame.
 */
#include "screens/DamageText.h"

#include <cmath>
#include <string>

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr glm::vec4 kCriticalColour{0.9f, 0.5f, 0.1f, 1.0f};
constexpr glm::vec4 kOrdinaryColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kCriticalFontSize = 45;
constexpr float kLifetime = 1.0f;
}  // namespace

void DamageText::awake() {
    if (auto* text = txt.get()) {
        templateFontSize_ = text->fontSize();
    }
}

void DamageText::onEnable() {
    // Drops a removal still pending from an earlier enable, so the text gets its full second
    // again.
    cancelInvoke(removal_);
    removal_ = invoke([this] { DestroyThis(); }, kLifetime);
}

void DamageText::OnDamageText(int _Damage, engine::Transform& pos, float _UpIndex, bool Cri) {
    OnDamageText(_Damage, &pos, _UpIndex, Cri);
}

void DamageText::OnDamageText(int _Damage, engine::Transform* pos, float _UpIndex, bool Cri) {
    if (pos == nullptr || pos->gameObject().isDestroyRequested()) {
        DestroyThis();
        return;
    }
    UpIndex = _UpIndex;
    Createpoint = engine::Handle<engine::GameObject>(pos->gameObject());
    if (auto* text = txt.get()) {
        text->setColour(Cri ? kCriticalColour : kOrdinaryColour);
        // An ordinary hit puts back the size read in awake, so a text that last showed a critical
        // hit does not stay large.
        text->setFontSize(Cri ? kCriticalFontSize : templateFontSize_);
        text->setText(std::to_string(_Damage));
    }
}

void DamageText::DestroyThis() { gameObject().destroy(); }

void DamageText::lateUpdate() {
    // Once the anchor is gone the text stays where it last stood until its time is up.
    if (auto* anchor = Createpoint.get()) {
        if (auto* camera = engine::Camera::main(scene())) {
            glm::vec3 at = anchor->transform().position();
            // With UpIndex at 0 the number starts 1.5 above the anchor; a second later UpIndex is
            // 0.5 and the height about 1.98.
            glm::vec3 world{at.x + Dir, at.y + std::sin(UpIndex) + 1.5f, at.z};
            glm::vec3 screen = camera->worldToScreenPoint(world);
            if (auto* rect = getComponent<engine::ui::RectTransform>()) {
                rect->setCanvasPosition({screen.x, screen.y});
            }
        }
    }
    const float frame = clock().deltaTime();
    // Dir grows in proportion to itself, so it keeps its sign, and a Dir of zero stays zero.
    Dir = Dir + frame * Dir;
    UpIndex = UpIndex + frame * 0.5f;
}
