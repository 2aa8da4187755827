#pragma once

#include <glm/vec4.hpp>

// Every colour the screens are drawn in, so a window, a button or a panel
// looks the same on every screen that shows one.
namespace scenes::palette {

// Behind a dialog that covers the whole screen: the screen shows through, dimmed.
inline constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
// The windows' and panels' tints over their frame pictures (scenes/Frames.h): a warm brown the white
// labels, outlined, read on. A dialog's own panel over its backdrop.
inline constexpr glm::vec4 kDialog{0.62f, 0.46f, 0.38f, 1.0f};
// A window that fills most of the screen, opaque: through a faint one the stage
// transition's "Victory!" and the top bar's stage read across the window's own rows.
inline constexpr glm::vec4 kWindow{0.62f, 0.46f, 0.38f, 1.0f};
// The storage panels and the item shop, over the arena.
inline constexpr glm::vec4 kStripPanel{0.62f, 0.46f, 0.38f, 1.0f};
// A row or a piece inside a window.
inline constexpr glm::vec4 kRow{0.86f, 0.7f, 0.56f, 1.0f};
// A sunken area inside a window or over the arena: a list, the potion panel.
inline constexpr glm::vec4 kInset{0.3f, 0.2f, 0.16f, 0.55f};

inline constexpr glm::vec4 kSlot{0.55f, 0.42f, 0.36f, 1.0f};
inline constexpr glm::vec4 kAttackGauge{0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr glm::vec4 kDisabledMask{0.0f, 0.0f, 0.0f, 0.45f};

// The buttons of the ball strip, the bottom menu and the equipment screens.
inline constexpr glm::vec4 kButton{0.95f, 0.8f, 0.45f, 1.0f};
// The upgrade window's and the potion panel's buttons.
inline constexpr glm::vec4 kUpgradeButton{0.45f, 0.62f, 0.92f, 1.0f};
// A dialog's answers: the one that goes on, and the one that leaves or closes.
inline constexpr glm::vec4 kCalmButton{0.42f, 0.66f, 0.95f, 1.0f};
inline constexpr glm::vec4 kAlarmButton{0.95f, 0.42f, 0.4f, 1.0f};

inline constexpr glm::vec4 kCritical{1.0f, 0.45f, 0.2f, 1.0f};
inline constexpr glm::vec4 kDouble{0.3f, 0.6f, 1.0f, 1.0f};
inline constexpr glm::vec4 kEnemyHp{0.85f, 0.2f, 0.2f, 1.0f};
inline constexpr glm::vec4 kHeroHp{0.35f, 0.85f, 0.35f, 1.0f};
// Behind the top bar's texts, so the sky, the arena's far side and a tall enemy do not show through them.
inline constexpr glm::vec4 kTopBar{0.08f, 0.08f, 0.12f, 0.72f};
// Behind a short message that answers a tap; the message fades it with its text.
inline constexpr glm::vec4 kToast{0.05f, 0.05f, 0.08f, 0.85f};

// The tutorial's panel and the stage transition's overlay.
inline constexpr glm::vec4 kTutorial{0.62f, 0.46f, 0.38f, 0.95f};
inline constexpr glm::vec4 kTransition{0.05f, 0.05f, 0.1f, 0.85f};
// Takes drags without being seen.
inline constexpr glm::vec4 kInvisible{0.0f, 0.0f, 0.0f, 0.0f};

// The start scene and the loading screen.
inline constexpr glm::vec4 kStartBackground{0.12f, 0.16f, 0.24f, 1.0f};
inline constexpr glm::vec4 kPlayButton{0.95f, 0.75f, 0.2f, 1.0f};
inline constexpr glm::vec4 kLoadingBackground{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kLoadingBar{0.3f, 0.8f, 0.3f, 1.0f};
inline constexpr glm::vec4 kRestartButton{0.62f, 0.6f, 0.66f, 1.0f};

}  // namespace scenes::palette
