#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"

// The game's side of the online services: achievements and leaderboards.
// Callers reach it only through `current` and skip it when nothing is registered.
class GooglePlayAPI : public engine::Component {
  public:
    static inline engine::SingleInstance<GooglePlayAPI> current;

    void awake() override;

    // Virtual so that a scene without the game-services client can stand in
    // a recorder and see what the game reports.
    virtual void UnlockRankAchievement(int score);
    virtual void ReportMaxStageScore(int score);
    virtual void ReportMaxBallScore(int score);
    virtual void UnlockPotionAchievement(int score);
};
