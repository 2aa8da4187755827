/*
 * A GooglePlayAPI whose four overrides send nothing and append their own name and score to one
 * list, so a test can compare calls, values and order at once.
 */
#pragma once

#include <string>
#include <vector>

#include "online/GooglePlayAPI.h"

// Stands in for the online services and keeps every report, in order.
class RecordingPlayAPI : public GooglePlayAPI {
  public:
    struct Report {
        std::string name;
        int score;
        // Lets EXPECT_EQ compare whole lists of reports.
        bool operator==(const Report&) const = default;
    };

    void UnlockRankAchievement(int score) override { reports.push_back({"UnlockRankAchievement", score}); }
    void ReportMaxStageScore(int score) override { reports.push_back({"ReportMaxStageScore", score}); }
    void ReportMaxBallScore(int score) override { reports.push_back({"ReportMaxBallScore", score}); }
    void UnlockPotionAchievement(int score) override {
        reports.push_back({"UnlockPotionAchievement", score});
    }

    std::vector<Report> reports;
};
