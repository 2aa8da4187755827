#include "online/GooglePlayAPI.h"

void GooglePlayAPI::awake() { current.claim(*this, "Not single GooglePlayAPI"); }

// Nothing is reported until the game-services client is connected.
void GooglePlayAPI::UnlockRankAchievement(int /*score*/) {}
void GooglePlayAPI::ReportMaxStageScore(int /*score*/) {}
void GooglePlayAPI::ReportMaxBallScore(int /*score*/) {}
void GooglePlayAPI::UnlockPotionAchievement(int /*score*/) {}
