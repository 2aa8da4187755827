/*
 * Creates floating widgets from templates under one overlay object and hands back the component
 * the caller works with. Both creators go through CreateUnder; CreateReward also sets up its
 * bubble at once, while the price button is returned as made.
 */
#include "world/CanvasManager.h"

#include "engine/scene.h"
#include "world/RewardClicker.h"
#include "world/WorldBuyBtn.h"

namespace {

// T is the component expected on the object made from the template; it may be absent, so the
// result is tested before use.
template <class T>
T* CreateUnder(engine::GameObject* overlay, const engine::TemplateRef& widget) {
    if (overlay == nullptr || !widget) {
        return nullptr;
    }
    engine::GameObject& made = overlay->scene().instantiate(*widget, overlay->transform());
    return made.getComponent<T>();
}

}  // namespace

void CanvasManager::awake() { current.claim(*this, "Not Single CanvasManager"); }

RewardClicker* CanvasManager::CreateReward(engine::GameObject& pos) {
    RewardClicker* bubble = CreateUnder<RewardClicker>(CanvasTransForm.get(), RewardTemplate);
    if (bubble != nullptr) {
        // Gives the bubble its anchor, picture and lifetime; without this call it would neither
        // follow anything nor expire.
        bubble->Create(pos);
    }
    return bubble;
}

WorldBuyBtn* CanvasManager::CreateWorldClick(engine::GameObject& /*pos*/) {
    return CreateUnder<WorldBuyBtn>(CanvasTransForm.get(), WorldClickTemplate);
}
