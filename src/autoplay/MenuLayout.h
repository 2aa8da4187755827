#pragma once

#include <glm/vec2.hpp>

// Where the player finds the buttons of the bottom menu: the centres of their
// boxes in the row y 130-200 of the 720 x 1280 canvas.
namespace autoplay::menu {

inline constexpr glm::vec2 kOpenInventory{320.0f, 165.0f};
inline constexpr glm::vec2 kItemShop{410.0f, 165.0f};
inline constexpr glm::vec2 kEquipment{500.0f, 165.0f};
inline constexpr glm::vec2 kDrawShop{590.0f, 165.0f};
inline constexpr glm::vec2 kUpgrades{675.0f, 165.0f};

}  // namespace autoplay::menu
