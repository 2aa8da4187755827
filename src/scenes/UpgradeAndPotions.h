#pragma once

#include <array>

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

class PositonBtn;
class UpgradeWindow;

namespace scenes {

struct ScreenParents;

// What the battle scene wires after building the upgrade window and the potion panel.
struct UpgradeAndPotionWidgets {
    PositonBtn* potions = nullptr;
    // Hidden at start; the back key closes it.
    engine::GameObject* upgradeWindow = nullptr;
    UpgradeWindow* upgrades = nullptr;
    engine::ui::Button* openUpgrade = nullptr;
    engine::ui::Button* closeUpgrade = nullptr;
    // Tab i shows panel i: the ball rows, then the buff rows.
    std::array<engine::ui::Button*, 2> tabs{};
    // Element i buys a pack of potion index i.
    std::array<engine::ui::Button*, 2> buyPotion{};
};

// The upgrade window (x 20-700, y 100-1120) under `parents.windows`; its open
// button in the bottom menu (x 640-710, y 130-200) and the potion panel at the
// right edge of the arena (x 510-710, y 760-960) under `parents.controls`. The
// managers the rows are filled by (rules, progress store, texts, pictures)
// must be created before it.
UpgradeAndPotionWidgets BuildUpgradeAndPotions(engine::Scene& scene, const ScreenParents& parents);

}  // namespace scenes
