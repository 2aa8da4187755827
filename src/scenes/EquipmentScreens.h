#pragma once

#include <array>
#include <vector>

#include "engine/object_template.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
namespace ui {
class Button;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

class CombiWindow;
class EquipItemSlot;
class EquipList;
class EquipSettingWindow;
class EquipShop;
class EquipWindow;

namespace scenes {

struct ScreenParents;

inline constexpr int kEquipTypes = 4;

// What the battle scene wires after building the equipment screens. Every
// window starts hidden.
struct EquipmentWidgets {
    // The equipment screen, the draw shop, the detail window, the combination
    // window and the result panel, for the back key.
    std::vector<engine::GameObject*> windows;

    engine::GameObject* equipScreen = nullptr;
    EquipWindow* equipWindow = nullptr;
    // Element i lists type i, inside scroll view i.
    std::array<EquipList*, kEquipTypes> lists{};
    std::array<engine::ui::ScrollView*, kEquipTypes> listViews{};
    std::array<EquipItemSlot*, kEquipTypes> equippedRow{};
    engine::ui::Text* stateText = nullptr;

    engine::GameObject* detailWindow = nullptr;
    EquipSettingWindow* settingWindow = nullptr;
    engine::ui::Button* equipButton = nullptr;
    engine::ui::Button* openCombiButton = nullptr;

    engine::GameObject* combiPanel = nullptr;
    CombiWindow* combiWindow = nullptr;
    std::vector<EquipItemSlot*> combiPieces;
    engine::ui::Button* combineButton = nullptr;

    engine::GameObject* shopWindow = nullptr;
    EquipShop* shop = nullptr;
    // Element i draws type i.
    std::array<engine::ui::Button*, kEquipTypes> drawOne{};
    std::array<engine::ui::Button*, kEquipTypes> drawTen{};
    engine::GameObject* resultPanel = nullptr;
    engine::GameObject* resultItems = nullptr;

    // The bottom menu's buttons and each window's close button.
    engine::ui::Button* openEquipButton = nullptr;
    engine::ui::Button* openShopButton = nullptr;
    engine::ui::Button* closeEquipButton = nullptr;
    engine::ui::Button* closeDetailButton = nullptr;
    engine::ui::Button* closeCombiButton = nullptr;
    engine::ui::Button* closeShopButton = nullptr;
    engine::ui::Button* closeResultButton = nullptr;

    // A list cell (it opens the detail window when tapped) and a result widget.
    engine::TemplateRef listCell;
    engine::TemplateRef resultCell;
};

// The equipment screen (x 20-700, y 100-1120) with its four lists, equipped
// row and bonus summary; the detail and combination windows over it; the
// draw shop and its result panel; and the two bottom-menu buttons (equipment
// at x 460-540, draw shop at x 550-630, y 130-200): the buttons under
// `parents.controls`, the windows under `parents.windows`. The windows are drawn in the order the player
// reaches them: the result panel, which a combination also fills, comes last.
EquipmentWidgets BuildEquipmentScreens(engine::Scene& scene, const ScreenParents& parents);

}  // namespace scenes
