#include "online/GooglePlayAPI.h"

#include "game_data/PlayDataManager.h"

void GooglePlayAPI::awake() { current.claim(*this, "Not single GooglePlayAPI"); }

void GooglePlayAPI::ListenTo(PlayDataManager& data) {
    data.StageAdded.add(*this, [this](int stage) {
        UnlockRankAchievement(stage);
        ReportMaxStageScore(stage);
    });
    data.BallSlotWritten.add(*this, [this](int level) { ReportMaxBallScore(level); });
    data.PotionSpent.add(*this, [this](int total) { UnlockPotionAchievement(total); });
}

// Nothing is reported until the game-services client is connected.
void GooglePlayAPI::UnlockRankAchievement(int /*score*/) {}
void GooglePlayAPI::ReportMaxStageScore(int /*score*/) {}
void GooglePlayAPI::ReportMaxBallScore(int /*score*/) {}
void GooglePlayAPI::UnlockPotionAchievement(int /*score*/) {}
