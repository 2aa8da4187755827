#pragma once

#include <optional>
#include <vector>

#include "autoplay/Move.h"
#include "autoplay/ScreenLook.h"
#include "autoplay/StripView.h"
#include "engine/handle.h"

class UpGradeItem;
class UpgradeWindow;

namespace autoplay {

// The upgrade window's rows and the tab each sits on. The window builds them
// as it wakes and keeps them, so they are gathered once, not at every look.
class UpgradeRows {
  public:
    struct Row {
        engine::Handle<UpGradeItem> item;
        int tab = 0;
    };

    const std::vector<Row>& of(UpgradeWindow& window);

  private:
    bool stillFor(const UpgradeWindow& window) const;

    engine::Handle<UpgradeWindow> window_;
    std::vector<Row> rows_;
};

// The next step toward buying the upgrade the policy picks: open the upgrade
// window, show the row's tab, scroll the row into view, press it; and close
// the window once nothing more is worth buying.
std::optional<Move> NextUpgradeMove(ScreenLook& look, const StripView& strip, UpgradeRows& rows);

// A tap on the upgrade window's close button while it is open, so that the
// strip or the potions under it can be reached.
std::optional<Move> CloseUpgradeWindow(ScreenLook& look);

}  // namespace autoplay
