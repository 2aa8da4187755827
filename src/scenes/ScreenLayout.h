#pragma once

#include <glm/vec2.hpp>
#include <string>

// Where the battle screen's bottom menu sits and what the widgets a player
// looks for are called. The scene builders place and name them from here and
// the automatic player finds them from here, so the two cannot drift apart.
// Careful: it includes nothing of the game, so that the automatic player,
// which the battle scene adds, may read it without an include circle.
namespace scenes::layout {

// A box by its lower-left corner in the 720 x 1280 canvas.
struct WidgetBox {
    glm::vec2 corner;
    glm::vec2 size;

    glm::vec2 Centre() const { return corner + size * 0.5f; }
};

// The bottom menu, in the row y 130-200 under the ball strip.
inline constexpr glm::vec2 kMenuButtonSize{80.0f, 70.0f};
inline constexpr WidgetBox kOpenInventoryButton{{280.0f, 130.0f}, kMenuButtonSize};
inline constexpr WidgetBox kItemShopButton{{370.0f, 130.0f}, kMenuButtonSize};
inline constexpr WidgetBox kEquipmentButton{{460.0f, 130.0f}, kMenuButtonSize};
inline constexpr WidgetBox kDrawShopButton{{550.0f, 130.0f}, kMenuButtonSize};
// Narrower: it ends 10 short of the canvas's right edge.
inline constexpr WidgetBox kUpgradeButton{{640.0f, 130.0f}, {70.0f, 70.0f}};

// The dialogs that cover the whole screen have canvases of their own, so
// each covers whatever its scene builds after it, stacked in this order.
inline constexpr int kSettingsWindowSortOrder = 10;
inline constexpr int kExitWindowSortOrder = 20;
inline constexpr int kLoadingScreenSortOrder = 30;

// Every window's close button, directly on the window.
inline constexpr const char* kCloseButtonName = "CloseBtn";
// On the equipment detail window.
inline constexpr const char* kEquipButtonName = "EquipBtn";
inline constexpr const char* kCombineWindowButtonName = "CombWindowBtn";

// On the upgrade window: tab 0 shows the ball rows, tab 1 the buff rows.
inline std::string UpgradeTabName(int tab) { return "Tab" + std::to_string(tab); }
// On the draw shop, one of each per equipment type.
inline std::string DrawOneButtonName(int type) { return "DrawOne" + std::to_string(type); }
inline std::string DrawTenButtonName(int type) { return "DrawTen" + std::to_string(type); }

}  // namespace scenes::layout
