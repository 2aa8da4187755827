#pragma once

#include <optional>
#include <vector>

#include "autoplay/AutoplayPolicy.h"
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

    // The rows as gathered from one window. Each row is read through its
    // handle, so what it shows is current; only which rows there are is kept.
    class Gathered {
      public:
        const std::vector<Row>& Rows() const { return rows_; }
        // The upgrade level the row of a ball level shows; nothing past the rows.
        std::optional<int> ShownBallLevel(int ballLevel) const;

      private:
        friend class UpgradeRows;
        std::vector<Row> rows_;
        // By ball level.
        std::vector<engine::Handle<UpGradeItem>> ballRows_;
    };

    // Gathers the rows again only once the window has rebuilt them.
    const Gathered& Of(UpgradeWindow& window);

    // What each row of `window` offers now, read afresh at every call, as a
    // purchase changes its row; a row gone since offers nothing. The lists are
    // kept from call to call, so that a look allocates nothing.
    struct Offers {
        std::vector<UpgradeOffer> offers;
        // The row of each offer, among the gathered ones.
        std::vector<const Row*> rows;
    };
    const Offers& OffersOf(UpgradeWindow& window);

  private:
    bool StillFor(const UpgradeWindow& window) const;

    engine::Handle<UpgradeWindow> window_;
    Gathered gathered_;
    Offers offers_;
};

}  // namespace autoplay
