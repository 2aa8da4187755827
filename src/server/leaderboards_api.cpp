/*
 * Keeps one best score per player and board and serves it as a player's bests, a board's top, or
 * the rows around the player. A report is validated first, then checked against earlier
 * deliveries, and only a fresh one reaches the scores table. Both board lists share one query and
 * one row builder. The handlers work in the transaction they are given and leave the commit to the
 * caller.
 */
#include "server/api_error.h"
#include "server/api_handlers.h"
#include "server/request_body.h"

namespace server {

namespace {

constexpr int kTopEntries = 100;
// Entries shown on each side of the player's own.
constexpr int kNeighbours = 5;

// Keeps the best: a lower or equal score leaves the row and its time alone,
// also when two reports of one player arrive at once.
const Statement kImproveScore{
    "improve_score",
    "INSERT INTO scores (board, account_id, score, posted_at) VALUES ($1, $2, $3, now()) "
    "ON CONFLICT (board, account_id) DO UPDATE "
    "SET score = excluded.score, posted_at = excluded.posted_at "
    "WHERE scores.score < excluded.score RETURNING 1"};
const Statement kBest{"best_score",
                      "SELECT score, to_char(posted_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') || 'Z' "
                      "FROM scores WHERE board = $1 AND account_id = $2"};
const Statement kBests{
    "best_scores",
    "SELECT board, score, to_char(posted_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') || 'Z' "
    "FROM scores WHERE account_id = $1 ORDER BY board"};
// Ties go to whoever got there first, then to the older account.
const Statement kTop{
    "top_scores",
    "SELECT account_id, score, to_char(posted_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') || 'Z' "
    "FROM scores WHERE board = $1 ORDER BY score DESC, posted_at, account_id LIMIT $2 OFFSET $3"};
// Counts the rows ahead of the player's and adds one. The crossed sides of the comparison follow
// the order of kTop, so the rank matches the row's place there: with scores of 50, 40 and the
// player's later 40, two rows are ahead and the rank is 3.
const Statement kRank{
    "score_rank",
    "SELECT 1 + count(*) FROM scores s, scores me WHERE me.board = $1 AND me.account_id = $2 "
    "AND s.board = $1 AND (s.score, me.posted_at, me.account_id) > (me.score, s.posted_at, "
    "s.account_id)"};
const Statement kHasScore{"has_score", "SELECT 1 FROM scores WHERE board = $1 AND account_id = $2"};

// Ranks are counted up from the offset, so offset 14 starts at rank 15 and tied scores still get
// different ranks.
nlohmann::json entries(const Call& call, const std::string& board, int count, std::int64_t offset) {
    auto list = nlohmann::json::array();
    std::int64_t rank = offset;
    for (const auto& row : call.database.run(call.work, kTop, board, count, offset))
        list.push_back({{"rank", ++rank},
                        {"account", row[0].as<std::string>()},
                        {"score", row[1].as<std::int64_t>()},
                        {"postedAt", row[2].as<std::string>()}});
    return list;
}

}  // namespace

ApiResponse reportScore(const Call& call, const std::string& board) {
    checkedName(board, "leaderboard");
    RequestBody body(call.request.body, {"score", "reportId"});
    const auto score = body.integer("score");
    const auto reportId = body.text("reportId", 64);
    const bool fresh = firstDelivery(call, reportId);
    // A repeated report never reaches the update. A row comes back when the score was inserted or
    // raised, none when it was lower or equal.
    const bool improved =
        fresh && !call.database.run(call.work, kImproveScore, board, call.account, score).empty();
    // Read after the write, so the answer holds the standing best even when this report did not
    // raise it.
    const auto best = call.database.run(call.work, kBest, board, call.account);
    nlohmann::json answer{{"id", board}, {"improved", improved}, {"duplicate", !fresh}};
    // A fresh report leaves a row behind, so null is left for a repeated one on a board where the
    // player has no score.
    answer["score"] = best.empty() ? nlohmann::json() : nlohmann::json(best[0][0].as<std::int64_t>());
    answer["postedAt"] = best.empty() ? "" : best[0][1].as<std::string>();
    return {200, answer};
}

ApiResponse listBests(const Call& call) {
    auto list = nlohmann::json::array();
    for (const auto& row : call.database.run(call.work, kBests, call.account))
        list.push_back({{"id", row[0].as<std::string>()},
                        {"score", row[1].as<std::int64_t>()},
                        {"postedAt", row[2].as<std::string>()}});
    return {200, {{"leaderboards", list}}};
}

ApiResponse listTop(const Call& call, const std::string& board) {
    checkedName(board, "leaderboard");
    return {200, {{"id", board}, {"entries", entries(call, board, kTopEntries, 0)}}};
}

ApiResponse listAroundMe(const Call& call, const std::string& board) {
    checkedName(board, "leaderboard");
    // Without a row of the player's own kRank would still answer 1, so this case is settled before
    // it runs.
    if (call.database.run(call.work, kHasScore, board, call.account).empty())
        return {200, {{"id", board}, {"rank", nullptr}, {"entries", nlohmann::json::array()}}};
    const auto rank = call.database.run(call.work, kRank, board, call.account)[0][0].as<std::int64_t>();
    // Rank 20 gives offset 14 and so ranks 15 to 25. Near the top the offset stops at 0: rank 3
    // gets ranks 1 to 11.
    const auto first = std::max<std::int64_t>(rank - 1 - kNeighbours, 0);
    return {200,
            {{"id", board},
             {"rank", rank},
             {"account", std::to_string(call.account)},
             {"entries", entries(call, board, 2 * kNeighbours + 1, first)}}};
}

}  // namespace server
