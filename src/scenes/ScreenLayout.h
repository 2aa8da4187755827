#pragma once

#include <glm/vec2.hpp>
#include <string>

// Where the battle screen's bottom menu sits and what the widgets a player
// looks for are called. The scene builders place and name them from here and
// the automatic player, a floor above the scenes, finds them from here, so the
// two cannot drift apart. It includes nothing of the game: plain boxes and names.
namespace scenes::layout {

// A box by its lower-left corner in the 720 x 1280 canvas.
struct WidgetBox {
    glm::vec2 corner;
    glm::vec2 size;

    glm::vec2 Centre() const { return corner + size * 0.5f; }
};

// The arena's view, between the ball strip and the top bar: the drags that turn
// the camera and the stage transition's overlay cover it and nothing more.
inline constexpr WidgetBox kArena{{0.0f, 400.0f}, {720.0f, 560.0f}};

// Above the arena: gold, gems, level, the enemy's hit points, the stage and the boss clock.
inline constexpr WidgetBox kTopBar{{0.0f, 960.0f}, {720.0f, 320.0f}};

// The bottom menu, in the row y 110-206 under the ball strip: tall enough for a caption of two lines
// at the smallest readable size under its icon ("アップグレード" takes two).
inline constexpr glm::vec2 kMenuButtonSize{82.0f, 96.0f};
inline constexpr WidgetBox kOpenInventoryButton{{280.0f, 110.0f}, kMenuButtonSize};
inline constexpr WidgetBox kItemShopButton{{367.0f, 110.0f}, kMenuButtonSize};
inline constexpr WidgetBox kEquipmentButton{{454.0f, 110.0f}, kMenuButtonSize};
inline constexpr WidgetBox kDrawShopButton{{541.0f, 110.0f}, kMenuButtonSize};
// It ends 10 short of the canvas's right edge.
inline constexpr WidgetBox kUpgradeButton{{628.0f, 110.0f}, kMenuButtonSize};

// Between the bottom menu and the ball strip: the skin shop's button, and the
// gem shop with its rewarded-video button.
inline constexpr WidgetBox kSkinButton{{280.0f, 212.0f}, {100.0f, 76.0f}};
inline constexpr WidgetBox kGemShop{{390.0f, 212.0f}, {320.0f, 76.0f}};

// The dialogs that cover the whole screen have canvases of their own, so
// each covers whatever its scene builds after it, stacked in this order.
inline constexpr int kSettingsWindowSortOrder = 10;
inline constexpr int kExitWindowSortOrder = 20;
inline constexpr int kLoadingScreenSortOrder = 30;
// The short messages that answer a tap go over everything, the loading screen too.
inline constexpr int kToastSortOrder = 40;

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
