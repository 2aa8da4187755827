#pragma once

#include <optional>
#include <vector>

#include "autoplay/Move.h"
#include "autoplay/ScreenLook.h"
#include "autoplay/StripView.h"
#include "autoplay/UpgradeChoice.h"
#include "autoplay/UpgradeRows.h"

namespace autoplay {

// The next step toward buying the upgrade the policy picks: open the upgrade
// window, show the row's tab, scroll the row into view, press it; and close
// the window once nothing more is worth buying.
std::optional<Move> NextUpgradeMove(ScreenLook& look, const StripView& strip, UpgradeRows& rows,
                                    UpgradeChoice& choice);

// A tap on the upgrade window's close button while it is open, so that the
// strip or the potions under it can be reached.
std::optional<Move> CloseUpgradeWindow(ScreenLook& look);
bool UpgradeWindowOpen();

}  // namespace autoplay
