#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"

class PlayDataManager;

// The game's side of the online services: achievements and leaderboards.
// Callers reach it only through `current` and skip it when nothing is
// registered; the progress store's reports come through ListenTo.
class GooglePlayAPI : public engine::Component {
  public:
    static inline engine::SingleInstance<GooglePlayAPI> current;

    void awake() override;
    // The new stage, ball slot writes and potions spent of `data` are reported
    // from now on, for as long as this component lives. Connect it before the
    // store wakes: the first-run set-up already writes the ball slots.
    void ListenTo(PlayDataManager& data);

    // Virtual so that a scene without the game-services client can stand in
    // a recorder and see what the game reports.
    virtual void UnlockRankAchievement(int score);
    virtual void ReportMaxStageScore(int score);
    virtual void ReportMaxBallScore(int score);
    virtual void UnlockPotionAchievement(int score);
};
