#include "battle/StageUIInfo.h"

#include <string>

#include "engine/game_clock.h"
#include "engine/math.h"
#include "game_data/PlayDataManager.h"
#include "screens/Pop.h"
#include "text/LanguageMgr.h"

namespace {

constexpr int kStageWordText = 11;

// A line that changed pops: a stage cleared shows on the panel.
void SetText(const engine::Handle<engine::ui::Text>& widget, const std::string& text) {
    auto* shown = widget.get();
    if (shown == nullptr || shown->text() == text) {
        return;
    }
    const bool first = shown->text().empty();
    shown->setText(text);
    if (auto* pop = shown->getComponent<Pop>(); pop != nullptr && !first) {
        pop->Play();
    }
}

}  // namespace

StageUIInfo::StageUIInfo(const BattleContext& context) : store_(context.Store) {
    RequirePiece(context.Store.exists(), "StageUIInfo", "the progress store (PlayDataManager)");
}

void StageUIInfo::awake() { current.claim(*this, "Not Single StageUIInfo"); }

void StageUIInfo::OnRefresh() {
    BossStage = false;
    const int stage = store_->GetStageLevel();
    if (stage % 10 != 0) {
        SetText(StageUIText, LanguageMgr::MsgOf(kStageWordText) + " " + std::to_string(stage / 10));
        SetText(BossProgressText, std::to_string(stage % 10) + "/10");
        return;
    }
    BossTimer = kBossSeconds;
    SetText(BossProgressText, "Boss!");
    SetText(StageUIText, "Stage Boss");
    BossStage = true;
}

// The clock shows whole seconds: written only when the second changes, not at every frame.
void StageUIInfo::ShowBossSeconds(int seconds) {
    if (shownBossSeconds_ == seconds) {
        return;
    }
    SetText(BossTimeText, std::to_string(seconds) + "s");
    shownBossSeconds_ = seconds;
    bossClockCleared_ = false;
}

// Once when a stretch without a boss begins, not at every frame of it.
void StageUIInfo::ClearBossClock() {
    if (bossClockCleared_) {
        return;
    }
    SetText(BossTimeText, "");
    shownBossSeconds_.reset();
    bossClockCleared_ = true;
}

float StageUIInfo::GetMonSize() {
    const int rest = store_->GetStageLevel() % 10;
    if (rest == 0) {
        return kBossSize;
    }
    return static_cast<float>(rest) / 10.0f + 0.8f;
}

void StageUIInfo::update() {
    if (!BossStage) {
        ClearBossClock();
        return;
    }
    // The test is on the value before the subtraction, so the frame that takes
    // the clock below zero still shows it; the boss is lost in the next frame.
    if (BossTimer >= 0.0f) {
        BossTimer = BossTimer - clock().deltaTime();
        ShowBossSeconds(engine::roundHalfToEven(BossTimer));
        return;
    }
    // Stopped before the loss is handled: a boss lost at stage 0 is replayed,
    // and the panel's refresh restarts the clock for it.
    BossStage = false;
    BossTimeOut.invoke();
}
