#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/ui/image.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

class InvenSlot;
class ItemInven;
class ItemWindow;
class Playermovement;

namespace scenes {

// What the battle scene wires after the strip is built. The gauges are the
// overlays of the eight attack slots, for Playermovement.TimeImage.
struct ScreenParents;

struct BallStripWidgets {
    ItemInven* inven = nullptr;
    std::vector<engine::Handle<engine::ui::Image>> attackGauges;
    engine::GameObject* shopWindow = nullptr;
    ItemWindow* itemWindow = nullptr;
    std::vector<InvenSlot*> slots;
    std::vector<engine::GameObject*> storagePanels;
    engine::GameObject* openBtnMask = nullptr;
    engine::ui::Image* mouseSprite = nullptr;
    engine::ui::Button* openInvenButton = nullptr;
    engine::ui::Button* closeInvenButton = nullptr;
    engine::ui::Button* openShopButton = nullptr;
    engine::ui::Button* closeShopButton = nullptr;
};

// The ball strip under the arena (eight attack slots with their gauges), the
// two storage panels of sixteen slots, their open button, the dragged-ball
// picture and the item shop's open button under `parents.controls`, the item
// shop with its close button under `parents.windows`.
BallStripWidgets BuildBallStrip(engine::Scene& scene, const ScreenParents& parents, Playermovement& hero);

}  // namespace scenes
