#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "engine/single_instance.h"

// The upgrade window: the ball upgrade rows (ball levels 1 to 50) and the
// buff upgrade rows (1 to 6), each in its own container, behind two tabs.
// The rules tables fill every row; the rows buy their own levels.
class UpgradeWindow : public engine::Component {
  public:
    static constexpr int kBallRows = 50;
    static constexpr int kBuffRows = 6;
    static constexpr int kBallContainer = 0;
    static constexpr int kBuffContainer = 1;

    // The tab panels; after a tab is chosen exactly one of them is shown.
    std::vector<engine::Handle<engine::GameObject>> BuyWindow;
    // Element 0 holds the ball upgrade rows, element 1 the buff upgrade rows.
    std::vector<engine::Handle<engine::GameObject>> ContensTrans;
    static inline engine::SingleInstance<UpgradeWindow> current;
    // A widget group with an UpGradeItem; every row is a copy of it.
    engine::TemplateRef UpgradeItemTemplate;

    void awake() override;

    void OnBallUpgradeRefresh();
    void OnBuffUpgradeRefresh();
    // Bound to the tab buttons.
    void OnActiveWindow(int index);

  private:
    void RebuildRows(int container, int type, int count);
};
