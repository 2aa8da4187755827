#pragma once

#include <optional>

#include "battle/BattleContext.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/ui/text.h"

// The stage panel: stage number, progress within the group of ten, and the
// clock of a boss stage.
class StageUIInfo : public engine::Component {
  public:
    static inline engine::SingleInstance<StageUIInfo> current;

    static constexpr float kBossSeconds = 32.5f;
    static constexpr float kBossSize = 2.7f;

    engine::Handle<engine::ui::Text> StageUIText;
    engine::Handle<engine::ui::Text> BossProgressText;
    engine::Handle<engine::ui::Text> BossTimeText;
    float BossTimer = 0.0f;
    bool BossStage = false;
    // The boss clock ran out; the stage loop decides whether the boss is lost.
    engine::Event<> BossTimeOut;

    // Needs the progress store; throws without it.
    explicit StageUIInfo(const BattleContext& context);

    void awake() override;
    // The boss clock.
    void update() override;

    void OnRefresh();
    float GetMonSize();

  private:
    void ShowBossSeconds(int seconds);
    void ClearBossClock();

    std::optional<int> shownBossSeconds_;
    bool bossClockCleared_ = false;
    engine::Handle<PlayDataManager> store_;
};
