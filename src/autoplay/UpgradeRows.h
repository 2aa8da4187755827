#pragma once

#include <optional>
#include <vector>

#include "engine/handle.h"

class UpGradeItem;
class UpgradeWindow;

namespace autoplay {

// The upgrade window's rows and the tab each sits on. The window builds them
// as it wakes and keeps them, so they are gathered once, not at every look;
// a rebuild replaces them all at once, so the first and the last row tell
// whether the gathered ones still stand.
class UpgradeRows {
  public:
    struct Row {
        engine::Handle<UpGradeItem> item;
        int tab = 0;
    };

    const std::vector<Row>& Of(UpgradeWindow& window);
    // The upgrade level the row of a ball level shows; nothing past the rows.
    std::optional<int> ShownBallLevel(UpgradeWindow& window, int ballLevel);

  private:
    bool StillFor(const UpgradeWindow& window) const;

    engine::Handle<UpgradeWindow> window_;
    std::vector<Row> rows_;
    // By ball level.
    std::vector<engine::Handle<UpGradeItem>> ballRows_;
};

}  // namespace autoplay
