/*
 * Records how far an account has come with an achievement and lists what is stored. A report locks
 * the stored row, notes its report id, lets the platform rule choose the percent to keep, and
 * writes only if there is one. Both handlers describe an achievement through `stateOf`, so a
 * report's answer and the list have the same shape.
 */
#include "platform/service_rules.h"
#include "server/api_handlers.h"
#include "server/request_body.h"

namespace server {

namespace {

// A stored row is locked for the rule; two first reports at once find no row
// to lock, so the write itself keeps only an improvement.
const Statement kLockAchievement{
    "lock_achievement",
    "SELECT percent FROM achievements WHERE account_id = $1 AND achievement = $2 "
    "FOR UPDATE"};
// An update needs a strictly higher percent: with 40 stored, writing 30 or 40 again leaves the row
// and its `updated_at` alone.
const Statement kStoreAchievement{
    "store_achievement",
    "INSERT INTO achievements (account_id, achievement, percent) VALUES ($1, $2, $3) "
    "ON CONFLICT (account_id, achievement) DO UPDATE "
    "SET percent = excluded.percent, updated_at = now() "
    "WHERE achievements.percent < excluded.percent"};
const Statement kListAchievements{"list_achievements",
                                  "SELECT achievement, percent FROM achievements WHERE account_id = $1 "
                                  "ORDER BY achievement"};

// Without a stored row the achievement reads as hidden, locked and at 0, whatever `percent` holds.
nlohmann::json stateOf(const std::string& achievement, bool stored, double percent) {
    return {{"id", achievement},
            {"revealed", stored},
            {"unlocked", stored && platform::isAchievementUnlocked(percent)},
            {"percent", stored ? percent : 0.0}};
}

}  // namespace

ApiResponse reportAchievement(const Call& call, const std::string& achievement) {
    checkedName(achievement, "achievement");
    RequestBody body(call.request.body, {"percent", "reportId"});
    const double reported = body.number("percent");
    const auto reportId = body.text("reportId", 64);

    const auto row = call.database.run(call.work, kLockAchievement, call.account, achievement);
    const bool stored = !row.empty();
    double percent = stored ? row[0][0].as<double>() : 0.0;
    // The id is inserted in the request's own transaction, so a rollback forgets it too and the
    // client's next try still counts as the first.
    const bool fresh = firstDelivery(call, reportId);
    // A negative value means there is nothing to write. A repeated report gets -1 without asking
    // the rule, so the answer below carries the percent already stored and `duplicate` set to
    // true.
    const double kept = fresh ? platform::keptAchievementPercent(stored, percent, reported) : -1.0;
    if (kept >= 0.0) {
        call.database.run(call.work, kStoreAchievement, call.account, achievement, kept);
        percent = kept;
    }
    // A first report has no row in `row`, yet counts as stored once its percent was written.
    auto answer = stateOf(achievement, stored || kept >= 0.0, percent);
    answer["duplicate"] = !fresh;
    return {200, answer};
}

ApiResponse listAchievements(const Call& call) {
    auto list = nlohmann::json::array();
    for (const auto& row : call.database.run(call.work, kListAchievements, call.account))
        list.push_back(stateOf(row[0].as<std::string>(), true, row[1].as<double>()));
    return {200, {{"achievements", list}}};
}

}  // namespace server
