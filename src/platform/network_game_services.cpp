/*
 * Speaks JSON over HTTP to a game server and turns its replies into the answers that callers wait
 * for. A query is enqueued as a job, a coroutine that sends its requests on the Worker and posts
 * the answer through post_. Reports take a longer way: their job only appends them to the outbox,
 * and every step, after its job if it has one, sends the oldest of them on. The outbox is
 * delivered only while the worker holds a token. The token is kept in the worker and in the
 * outbox, and the two copies are set and dropped together.
 */
#include "platform/network_game_services.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "platform/network_services_worker.h"

namespace platform {

namespace {

constexpr int kOutboxBatch = 50;
// The server reads no body over 8 KiB; 50 of the game's reports take some 6.5.
constexpr std::size_t kLargestBatchBody = 8 * 1024;

// The server's own rule for names in a path, checked here too so that no name
// ever changes the path it is put into.
bool isPathName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.'))
            return false;
    return true;
}

// Parsing is told not to throw, and value() throws on anything but an object. A body that is no
// JSON, or is an array or a bare number, therefore becomes an empty object, from which callers
// read their defaults.
nlohmann::json parsed(const HttpReply& reply) {
    auto body = nlohmann::json::parse(reply.body, nullptr, false);
    return body.is_object() ? body : nlohmann::json::object();
}

// A status of 0, for a server not reached, falls to Failed. A 401 only shapes the answer here; the
// token itself is dropped by the outbox delivery and by signInOn.
ServiceStatus statusOf(const HttpReply& reply) {
    if (reply.status == 401) return ServiceStatus::NotSignedIn;
    return reply.status >= 200 && reply.status < 300 ? ServiceStatus::Success : ServiceStatus::Failed;
}

// Missing fields become an empty name, version 0 and time 0, so the status given beside the
// metadata has to tell a failed reply from a real slot.
SavedGameMetadata metadataOf(const nlohmann::json& slot) {
    return {slot.value("name", ""), slot.value("version", std::int64_t{0}),
            slot.value("playedTimeMs", std::int64_t{0}), slot.value("description", "")};
}

std::string base64Of(std::span<const std::uint8_t> bytes) {
    // The length counts the terminating zero: 4 bytes need 8 characters and the zero, so 9. The
    // text is cut at that zero afterwards, or it would end up in the JSON.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.find('\0'));
    return text;
}

std::optional<std::vector<std::uint8_t>> bytesOf(const std::string& base64) {
    // Four characters decode to at most three bytes, so a buffer as long as the text is always
    // large enough; size then tells how much of it was filled.
    std::vector<std::uint8_t> bytes(base64.size());
    std::size_t size = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), base64.data(), base64.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::vector<LeaderboardEntry> entriesOf(const nlohmann::json& list) {
    std::vector<LeaderboardEntry> entries;
    if (!list.is_array()) return entries;
    for (const auto& entry : list)
        entries.push_back({entry.value("rank", std::int64_t{0}), entry.value("account", ""),
                           entry.value("score", std::int64_t{0})});
    return entries;
}

// A delivery the server may take later: it was not reached, failed or asked to wait.
bool worthRetrying(int status) { return status == 0 || status == 429 || status >= 500; }

// Tells a route the server does not have from any other 404. The error and its code are asked for
// as plain json, which accepts a value of any type without a conversion that could throw.
bool isMissingRoute(const HttpReply& reply) {
    if (reply.status != 404) return false;
    const auto error = parsed(reply).value("error", nlohmann::json());
    return error.is_object() && error.value("code", nlohmann::json()) == "no_such_route";
}

// The reports and the items in the body match by position, and settleBatch relies on that to pair
// each result with its report.
struct ReportBatch {
    std::vector<ReportOutbox::Report> reports;
    std::string body;
};

// The oldest reports, at least one, as many as fit the server's body limit.
ReportBatch batchOf(std::vector<ReportOutbox::Report> reports) {
    auto items = nlohmann::json::array();
    std::size_t size = std::string_view(R"({"reports":[]})").size();
    for (const auto& report : reports) {
        auto body = nlohmann::json::parse(report.body, nullptr, false);
        // A stored body that is no JSON sends the batch back refused, and then alone.
        if (body.is_discarded()) body = report.body;
        nlohmann::json item{{"path", report.path}, {"body", std::move(body)}};
        // Counts the exact bytes of the final body: the 14 of the empty frame, each item, and a
        // comma before each but the first. Items of 100 and 120 bytes make 14 + 100 + 1 + 120 =
        // 235.
        const auto itemSize = item.dump().size() + (items.empty() ? 0 : 1);
        // The first item goes in whatever its size; otherwise one oversized report would give an
        // empty batch each time and block those behind it.
        if (!items.empty() && size + itemSize > kLargestBatchBody) break;
        size += itemSize;
        items.push_back(std::move(item));
    }
    // Cut to the reports that fitted; the others are still in the outbox and come with a later
    // batch.
    reports.resize(items.size());
    return {std::move(reports), nlohmann::json{{"reports", std::move(items)}}.dump()};
}

// A result that cannot be read gives 0, which worthRetrying takes as not reached, so its report
// stays in the outbox and is not lost.
int statusOfResult(const nlohmann::json& result) {
    if (!result.is_object()) return 0;
    const auto status = result.find("status");
    return status != result.end() && status->is_number_integer() ? status->get<int>() : 0;
}

// Removes, in order, each report the server took or refused for good, up to
// the first it could not take now; that one and those after it wait, so the
// order holds. True when reports wait.
bool settleBatch(ReportOutbox& outbox, const std::vector<ReportOutbox::Report>& reports,
                 const HttpReply& reply) {
    const auto results = parsed(reply).value("results", nlohmann::json());
    // With another number of results than reports nothing shows which result belongs to which
    // report, so none is removed.
    if (!results.is_array() || results.size() != reports.size()) {
        engine::log().warn("game services answered a batch of reports unreadably: {}", reply.body);
        return true;
    }
    std::vector<std::int64_t> settled;
    bool waiting = false;
    // With results 200, 400, 503 and 200, the first two reports leave the outbox, the second with
    // a warning, and the last two stay.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const auto status = statusOfResult(results[i]);
        waiting = worthRetrying(status);
        if (waiting) break;
        if (status >= 300)
            engine::log().warn("game services refused a report to {}: {}", reports[i].path,
                               results[i].dump());
        settled.push_back(reports[i].sequence);
    }
    outbox.remove(settled);
    return waiting;
}

// What a job that asks the server nothing returns.
engine::Task<> nothingToWaitFor() { co_return; }

}  // namespace

// The answers are moved into the posted function, so they outlive the coroutine that made them. An
// empty done is allowed and ignored.
template <class Done, class... Answer>
void NetworkGameServices::answerLater(Done done, Answer... answer) {
    post_([done = std::move(done), ... answer = std::move(answer)] {
        if (done) done(answer...);
    });
}

// The job is taken by value, so its closure lives in this coroutine's frame while the job is
// suspended. Delivery comes after the job, so a report it just appended, or a token it just got,
// already counts.
engine::Task<NetworkGameServices::OutboxLeft> NetworkGameServices::step(std::optional<Job> job) {
    if (job) co_await (*job)(*worker_);
    co_return co_await deliverOutbox(*worker_);
}

// Sends at most one batch per call and returns what the outbox still holds: ForLater when the
// server could not take a report now, MoreToSend when the next batch can go at once, Nothing when
// it is empty or there is no token.
engine::Task<NetworkGameServices::OutboxLeft> NetworkGameServices::deliverOutbox(Worker& worker) {
    if (!worker.token) co_return OutboxLeft::Nothing;
    auto reports = worker.outbox.oldest(kOutboxBatch);
    if (reports.empty()) co_return OutboxLeft::Nothing;
    bool oneByOne = !serverTakesBatches_;
    bool waiting = false;
    if (!oneByOne) {
        auto batch = batchOf(std::move(reports));
        // From here on reports means only those in the batch, so that both settling and the
        // one-by-one fallback cover just what was sent.
        reports = std::move(batch.reports);
        const auto reply = co_await worker.send("POST", "/v1/reports", std::move(batch.body));
        if (isMissingRoute(reply)) {
            // A server from before batches: each report goes alone, for as long as this game runs.
            serverTakesBatches_ = false;
            oneByOne = true;
        } else if (worthRetrying(reply.status)) {
            waiting = true;
        } else if (reply.status == 401) {
            signOut(worker);
        } else if (reply.status >= 400) {
            // The batch as a whole was refused: alone, each report gets its own answer, and
            // only one the server cannot read is dropped.
            engine::log().warn("game services refused a batch of reports: {}", reply.body);
            oneByOne = true;
        } else {
            waiting = settleBatch(worker.outbox, reports, reply);
        }
    }
    if (oneByOne) waiting = co_await deliverOneByOne(worker, static_cast<int>(reports.size()));
    if (waiting) co_return OutboxLeft::ForLater;
    // With 120 reports that fit their batches, three calls send 50, 50 and 20; the first two
    // return MoreToSend and the third Nothing. After a 401 the token is gone, so waiting reports
    // do not ask for another round.
    co_return worker.token && !worker.outbox.oldest(1).empty() ? OutboxLeft::MoreToSend : OutboxLeft::Nothing;
}

// Returns true when a report has to wait, which also holds back those after it and keeps the
// order. Each report is removed only after its answer, so one interrupted in between is sent
// again. Refusals other than 401 and 429 drop the report with a warning.
engine::Task<bool> NetworkGameServices::deliverOneByOne(Worker& worker, int count) {
    for (const auto& report : worker.outbox.oldest(count)) {
        const auto reply = co_await worker.send("POST", report.path, report.body);
        if (worthRetrying(reply.status)) co_return true;
        if (reply.status == 401) {
            signOut(worker);
            co_return false;
        }
        if (reply.status >= 400)
            engine::log().warn("game services refused a report to {}: {}", report.path, reply.body);
        worker.outbox.remove(report.sequence);
    }
    co_return false;
}

// The account is gone or the token was refused: the reports wait for a new sign-in.
void NetworkGameServices::signOut(Worker& worker) {
    worker.token.reset();
    worker.outbox.forgetToken();
    // Captures shared_ and not this, so the posted function touches no member of the service when
    // it runs later.
    post_([shared = shared_] { shared->signedIn = false; });
}

void NetworkGameServices::initialise(const GameServicesConfig&) {}

void NetworkGameServices::finishSignIn(bool signedIn, SignedIn done) {
    post_([shared = shared_, signedIn, done = std::move(done)] {
        // The flag is set before done runs, so whatever done starts already meets the new state.
        shared->signedIn = signedIn;
        if (done) done(signedIn);
    });
}

void NetworkGameServices::signIn(SignInKind kind, SignedIn done) {
    if (kind == SignInKind::Automatic && options_.declineAutomaticSignIn) {
        answerLater(std::move(done), false);
        return;
    }
    enqueue([this, done = std::move(done)](Worker& worker) { return signInOn(worker, done); });
}

// Checks a known token with the server and creates an account only if there is none or the server
// refused it with 401. Any other reply, even a 500, keeps the known account. Waiting reports are
// left in the outbox on every path.
engine::Task<> NetworkGameServices::signInOn(Worker& worker, SignedIn done) {
    if (worker.token) {
        const auto reply = co_await worker.send("GET", "/v1/session");
        // Unreachable: the account is known, so play on signed in; reports wait in the outbox.
        if (reply.status != 401) {
            finishSignIn(true, std::move(done));
            co_return;
        }
        worker.token.reset();
        worker.outbox.forgetToken();
    }
    const auto reply = co_await worker.send("POST", "/v1/accounts", "{}");
    const auto token = parsed(reply).value("token", "");
    // A new account needs both the 201 and a token; one without the other ends as a failed sign-in
    // with nothing stored.
    if (reply.status != 201 || token.empty()) {
        finishSignIn(false, std::move(done));
        co_return;
    }
    // Stored first: if storeToken throws, the worker is not left using a token that the outbox
    // does not hold.
    worker.outbox.storeToken(token);
    worker.token = token;
    finishSignIn(true, std::move(done));
}

void NetworkGameServices::reportProgress(std::string_view achievement, double percent) {
    // The sign-in is checked now, not when the job runs. A report that fails either check is
    // dropped without a word, as this call has no callback.
    if (!isSignedIn() || !isPathName(achievement)) return;
    const std::string path = "/v1/achievements/" + std::string(achievement);
    const std::string body = nlohmann::json{{"percent", percent}}.dump();
    enqueue([path, body](Worker& worker) {
        worker.outbox.append(path, body);
        return nothingToWaitFor();
    });
}

void NetworkGameServices::reportScore(std::string_view leaderboard, std::int64_t score, Posted done) {
    // Here done gets false because the score never entered the outbox; a later refusal by the
    // server is only logged and does not reach done.
    if (!isSignedIn() || !isPathName(leaderboard)) {
        answerLater(std::move(done), false);
        return;
    }
    const std::string path = "/v1/leaderboards/" + std::string(leaderboard) + "/scores";
    const std::string body = nlohmann::json{{"score", score}}.dump();
    // Posted once it waits safely in the outbox: delivery may come much later.
    enqueue([this, path, body, done = std::move(done)](Worker& worker) {
        worker.outbox.append(path, body);
        answerLater(done, true);
        return nothingToWaitFor();
    });
}

void NetworkGameServices::loadAchievements(AchievementsLoaded done) {
    enqueue([this, done = std::move(done)](Worker& worker) { return loadAchievementsFrom(worker, done); });
}

engine::Task<> NetworkGameServices::loadAchievementsFrom(Worker& worker, AchievementsLoaded done) {
    const auto reply = co_await worker.send("GET", "/v1/achievements");
    std::vector<AchievementState> states;
    // A failed reply carries no list, so the loop does not run and done gets an empty vector
    // beside the status.
    for (const auto& entry : parsed(reply).value("achievements", nlohmann::json::array()))
        states.push_back({entry.value("id", ""), entry.value("revealed", false),
                          entry.value("unlocked", false), entry.value("percent", 0.0)});
    answerLater(std::move(done), statusOf(reply), std::move(states));
}

void NetworkGameServices::loadLeaderboards(LeaderboardsLoaded done) {
    enqueue([this, done = std::move(done)](Worker& worker) { return loadLeaderboardsFrom(worker, done); });
}

// Asks for the player's boards and then, one after another, two more requests for each: three
// boards take 1 + 2 * 3 = 7 requests before done is answered. The status comes from the first
// reply alone, so a board whose standing fails does not fail the whole answer.
engine::Task<> NetworkGameServices::loadLeaderboardsFrom(Worker& worker, LeaderboardsLoaded done) {
    const auto reply = co_await worker.send("GET", "/v1/leaderboards");
    std::vector<LeaderboardBest> bests;
    for (const auto& entry : parsed(reply).value("leaderboards", nlohmann::json::array())) {
        LeaderboardBest best{entry.value("id", ""),
                             entry.value("score", std::int64_t{0}),
                             entry.value("postedAt", ""),
                             std::nullopt,
                             {}};
        // Every board the player is on, with its place and the top of it; a board that
        // cannot be read now shows the player's own best alone.
        if (isPathName(best.id)) {
            const auto standing = co_await standingOn(worker, best.id);
            // 0 stands for no rank, so best.rank stays empty and does not show a place that does
            // not exist.
            if (standing.rank > 0) best.rank = standing.rank;
            for (const auto& place : standing.top) best.topScores.push_back(place.score);
        }
        bests.push_back(std::move(best));
    }
    answerLater(std::move(done), statusOf(reply), std::move(bests));
}

engine::Task<LeaderboardStanding> NetworkGameServices::standingOn(Worker& worker, std::string board) {
    const auto top = co_await worker.send("GET", "/v1/leaderboards/" + board + "/top");
    const auto mine = co_await worker.send("GET", "/v1/leaderboards/" + board + "/around-me");
    LeaderboardStanding standing{board, entriesOf(parsed(top).value("entries", nlohmann::json())), 0,
                                 entriesOf(parsed(mine).value("entries", nlohmann::json()))};
    const auto rank = parsed(mine).value("rank", nlohmann::json());
    // The rank may be missing or null, so it is read only when it is an integer and otherwise
    // stays 0, the value set above.
    if (rank.is_number_integer()) standing.rank = rank.get<std::int64_t>();
    co_return standing;
}

void NetworkGameServices::createLinkCode(CodeMade done) {
    enqueue([this, done = std::move(done)](Worker& worker) { return createLinkCodeOn(worker, done); });
}

engine::Task<> NetworkGameServices::createLinkCodeOn(Worker& worker, CodeMade done) {
    const auto reply = co_await worker.send("POST", "/v1/link-codes", "{}");
    // done is answered on failure too, with the status and an empty code.
    answerLater(std::move(done), statusOf(reply), parsed(reply).value("code", ""));
}

void NetworkGameServices::redeemLinkCode(std::string_view code, Linked done) {
    std::string body = nlohmann::json{{"code", std::string(code)}}.dump();
    enqueue([this, body = std::move(body), done = std::move(done)](Worker& worker) {
        return redeemLinkCodeOn(worker, body, done);
    });
}

// Moves this device to the account behind the code. Until the server answers 200 with a token
// nothing changes, so a wrong code leaves the present account as it was. The delivery that follows
// in the same step already finds the new token, so reports still waiting go out after the switch.
engine::Task<> NetworkGameServices::redeemLinkCodeOn(Worker& worker, std::string body, Linked done) {
    const auto reply = co_await worker.sendWithoutAccount("POST", "/v1/link-codes/redeem", std::move(body));
    const auto token = parsed(reply).value("token", "");
    if (reply.status != 200 || token.empty()) {
        answerLater(std::move(done), false);
        co_return;
    }
    worker.outbox.storeToken(token);
    worker.token = token;
    finishSignIn(true, std::move(done));
}

void NetworkGameServices::openSavedGame(std::string_view name, Opened done) {
    // A name that fails the check is answered as Failed without any request; reading and
    // committing a slot do the same.
    if (!isPathName(name)) {
        answerLater(std::move(done), ServiceStatus::Failed, SavedGameMetadata{});
        return;
    }
    std::string path = "/v1/saved-games/" + std::string(name);
    enqueue([this, path = std::move(path), done = std::move(done)](Worker& worker) {
        return openSavedGameOn(worker, path, done);
    });
}

engine::Task<> NetworkGameServices::openSavedGameOn(Worker& worker, std::string path, Opened done) {
    const auto reply = co_await worker.send("GET", std::move(path));
    answerLater(std::move(done), statusOf(reply), metadataOf(parsed(reply)));
}

void NetworkGameServices::readSavedGame(const SavedGameMetadata& slot, Read done) {
    if (!isPathName(slot.name)) {
        answerLater(std::move(done), ServiceStatus::Failed, std::vector<std::uint8_t>{});
        return;
    }
    std::string path = "/v1/saved-games/" + slot.name + "/data";
    enqueue([this, path = std::move(path), done = std::move(done)](Worker& worker) {
        return readSavedGameFrom(worker, path, done);
    });
}

engine::Task<> NetworkGameServices::readSavedGameFrom(Worker& worker, std::string path, Read done) {
    const auto reply = co_await worker.send("GET", std::move(path));
    auto status = statusOf(reply);
    auto bytes = bytesOf(parsed(reply).value("data", ""));
    // Data that is not valid base64 turns even a 200 into Failed, so that a damaged reply is not
    // taken for an empty saved game.
    if (!bytes) status = ServiceStatus::Failed;
    answerLater(std::move(done), status, bytes.value_or(std::vector<std::uint8_t>{}));
}

void NetworkGameServices::commitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                          std::span<const std::uint8_t> bytes, Committed done) {
    if (!isPathName(slot.name)) {
        answerLater(std::move(done), ServiceStatus::Failed, SavedGameMetadata{});
        return;
    }
    std::string path = "/v1/saved-games/" + slot.name;
    // Built before the job is enqueued, because the span may point at memory the caller reuses
    // once this call returns. basedOnVersion names the version the caller started from.
    std::string body = nlohmann::json{
        {"basedOnVersion", slot.version},
        {"playedTimeMs", update.playedTimeMs},
        {"description", update.description},
        {"data",
         base64Of(bytes)}}.dump();
    enqueue([this, path = std::move(path), body = std::move(body), done = std::move(done)](Worker& worker) {
        return commitSavedGameTo(worker, path, body, done);
    });
}

engine::Task<> NetworkGameServices::commitSavedGameTo(Worker& worker, std::string path, std::string body,
                                                      Committed done) {
    const auto reply = co_await worker.send("PUT", std::move(path), std::move(body));
    auto answer = parsed(reply);
    // A conflict is resolved on the server: the version played longer stays, and that is the slot now.
    const bool kept = reply.status == 409 && answer.contains("slot");
    const auto status = kept ? ServiceStatus::Success : statusOf(reply);
    const auto slot = metadataOf(kept ? answer["slot"] : answer);
    answerLater(std::move(done), status, slot);
}

}  // namespace platform
