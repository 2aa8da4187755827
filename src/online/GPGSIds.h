/*
 * Ties each milestone achievement's identifier to the count that completes it, and lists the two
 * leaderboards. Reporting walks a whole table and sends one percentage per entry, the count over
 * the divisor. The achievements screen walks the same tables, so an entry's place here is also its
 * place on the screen.
 */
#pragma once

#include <array>

// The identifiers of the game-services entries. Their values are the
// deployment's: these are the ones the local game services are set up with.
class GPGSIds {
  public:
    static constexpr const char* achievement_stage_10 = "achievement_stage_10";
    static constexpr const char* achievement_stage_20 = "achievement_stage_20";
    static constexpr const char* achievement_stage_30 = "achievement_stage_30";
    static constexpr const char* achievement_stage_40 = "achievement_stage_40";
    static constexpr const char* achievement_stage_50 = "achievement_stage_50";
    static constexpr const char* achievement_stage_60 = "achievement_stage_60";
    static constexpr const char* achievement_stage_70 = "achievement_stage_70";
    static constexpr const char* achievement_stage_80 = "achievement_stage_80";
    static constexpr const char* achievement_stage_90 = "achievement_stage_90";
    static constexpr const char* achievement_stage_100 = "achievement_stage_100";
    static constexpr const char* achievement_potion_50 = "achievement_potion_50";
    static constexpr const char* achievement_potion_100 = "achievement_potion_100";
    static constexpr const char* achievement_potion_500 = "achievement_potion_500";
    static constexpr const char* achievement_potion_1000 = "achievement_potion_1000";
    static constexpr const char* leaderboard_max_stage = "leaderboard_max_stage";
    static constexpr const char* leaderboard_max_ball = "leaderboard_max_ball";
};

// An achievement with the divisor its progress is measured against.
struct MilestoneAchievement {
    const char* id;
    int divisor;
};

// The divisors are stages, not stage levels, which the reporter divides by ten first: stage level
// 150 is stage 15, sent as 75 percent of 20 and 50 percent of 30. The array size must grow with
// the list; a size above the number of entries leaves a null id and a zero divisor at the end.
inline constexpr std::array<MilestoneAchievement, 10> kStageAchievements{{
    {GPGSIds::achievement_stage_10, 10},
    {GPGSIds::achievement_stage_20, 20},
    {GPGSIds::achievement_stage_30, 30},
    {GPGSIds::achievement_stage_40, 40},
    {GPGSIds::achievement_stage_50, 50},
    {GPGSIds::achievement_stage_60, 60},
    {GPGSIds::achievement_stage_70, 70},
    {GPGSIds::achievement_stage_80, 80},
    {GPGSIds::achievement_stage_90, 90},
    {GPGSIds::achievement_stage_100, 100},
}};

// Measured against the total of potions spent: 50 give 100, 50, 10 and 5 percent.
inline constexpr std::array<MilestoneAchievement, 4> kPotionAchievements{{
    {GPGSIds::achievement_potion_50, 50},
    {GPGSIds::achievement_potion_100, 100},
    {GPGSIds::achievement_potion_500, 500},
    {GPGSIds::achievement_potion_1000, 1000},
}};

// The screen labels any board but the stage one as the best ball.
inline constexpr std::array<const char*, 2> kLeaderboards{GPGSIds::leaderboard_max_stage,
                                                          GPGSIds::leaderboard_max_ball};
