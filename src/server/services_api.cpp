#include "server/services_api.h"

#include <spdlog/spdlog.h>

#include "server/access_token.h"
#include "server/api_error.h"
#include "server/api_handlers.h"
#include "server/report_batch.h"

namespace server {

namespace {

const Statement kTokenDigest{"token_digest", "SELECT account_id, secret_digest FROM tokens WHERE id = $1"};

struct Route {
    Handler handler;
    bool needsToken = true;
    // May travel in a batch of reports.
    bool isReport = false;
    // May read a replica that lags a second behind: a player sees a score of
    // another just posted a moment later.
    bool toleratesLag = false;
};

// The path's pieces after "v1": literal pieces must match, "*" takes a name.
bool matches(const std::vector<std::string>& path, std::initializer_list<const char*> pattern) {
    if (path.size() != pattern.size() + 1) return false;
    std::size_t i = 1;
    for (const char* piece : pattern) {
        if (std::string_view(piece) != "*" && path[i] != piece) return false;
        ++i;
    }
    return true;
}

std::optional<Route> findRoute(const ApiRequest& request) {
    const auto& path = request.path;
    const auto& method = request.method;
    if (path.empty() || path[0] != "v1") return std::nullopt;
    const auto name = [&](std::size_t i) { return path[i]; };
    if (method == "POST" && matches(path, {"accounts"})) return Route{createAccount, false};
    if (method == "GET" && matches(path, {"session"})) return Route{describeSession};
    if (method == "POST" && matches(path, {"link-codes"})) return Route{createLinkCode};
    if (method == "POST" && matches(path, {"link-codes", "redeem"})) return Route{redeemLinkCode, false};
    if (method == "GET" && matches(path, {"achievements"}))
        return Route{.handler = listAchievements, .toleratesLag = true};
    if (method == "POST" && matches(path, {"achievements", "*"}))
        return Route{[=](const Call& call) { return reportAchievement(call, name(2)); }, true, true};
    if (method == "GET" && matches(path, {"leaderboards"}))
        return Route{.handler = listBests, .toleratesLag = true};
    if (method == "POST" && matches(path, {"leaderboards", "*", "scores"}))
        return Route{[=](const Call& call) { return reportScore(call, name(2)); }, true, true};
    if (method == "GET" && matches(path, {"leaderboards", "*", "top"}))
        return Route{.handler = [=](const Call& call) { return listTop(call, name(2)); },
                     .toleratesLag = true};
    if (method == "GET" && matches(path, {"leaderboards", "*", "around-me"}))
        return Route{.handler = [=](const Call& call) { return listAroundMe(call, name(2)); },
                     .toleratesLag = true};
    if (method == "GET" && matches(path, {"saved-games", "*"}))
        return Route{[=](const Call& call) { return openSavedGame(call, name(2)); }};
    if (method == "GET" && matches(path, {"saved-games", "*", "data"}))
        return Route{[=](const Call& call) { return readSavedGame(call, name(2)); }};
    if (method == "PUT" && matches(path, {"saved-games", "*"}))
        return Route{[=](const Call& call) { return commitSavedGame(call, name(2)); }};
    return std::nullopt;
}

// The account whose token this is. One refusal for every way a token can be
// wrong, so a forger cannot tell a missing id from a wrong secret.
std::int64_t accountOf(const ApiRequest& request, Database& database, pqxx::work& work) {
    const ApiError refused(401, "bad_token", "the token is missing, unknown or wrong");
    if (!request.token) throw refused;
    const auto parts = splitToken(*request.token);
    if (!parts) throw refused;
    const auto row = database.run(work, kTokenDigest, parts->tokenId);
    const auto presented = digestOf(parts->secret);
    SecretDigest stored{};
    if (!row.empty()) {
        const pqxx::binarystring digest(row[0][1]);
        if (digest.size() == stored.size()) std::copy(digest.begin(), digest.end(), stored.begin());
    }
    if (row.empty() || !digestsMatch(stored, presented)) throw refused;
    return row[0][0].as<std::int64_t>();
}

// The request did not happen, or its outcome is unknown: the client tries again,
// which reports' ids and slots' versions make safe, and the next request connects afresh.
ApiResponse unavailable() {
    auto response = errorResponse(503, "database_unavailable", "the database cannot be reached, try again");
    response.retryAfterSeconds = 1;
    return response;
}

ApiResponse fromError(const ApiError& error) {
    auto response = errorResponse(error.status(), error.code(), error.what());
    for (const auto& [field, value] : error.extra().items()) response.body[field] = value;
    return response;
}

bool isReportBatch(const ApiRequest& request) {
    return request.method == "POST" && matches(request.path, {"reports"});
}

nlohmann::json refusedReport(const ApiError& error) {
    return {{"status", error.status()}, {"error", fromError(error).body["error"]}};
}

// One report of a batch, exactly as its single request: its own transaction,
// its handler's checks and its report id. An outage escapes to fail the whole
// batch, which the client then sends again; the reports already applied
// answer as duplicates then.
nlohmann::json applyReport(const ApiRequest& batch, const BatchedReport& report, std::int64_t account,
                           Database& database) {
    const ApiRequest single{"POST", report.path, report.body, batch.token, batch.address};
    const auto route = findRoute(single);
    if (!route || !route->isReport)
        return refusedReport(ApiError(
            400, "not_a_report", "a batch holds only achievement and score reports, not " + report.pathText));
    pqxx::work work(database.connection());
    Call call{single, database, work, account};
    try {
        auto response = route->handler(call);
        work.commit();
        return {{"status", response.status}, {"body", response.body}};
    } catch (const ApiError& error) {
        return refusedReport(error);
    }
}

// The token check ends first, so the primary is not held while the replica
// answers (or fails to connect), and a new account is known however far the
// replica lags.
ApiResponse readFromReplica(const Handler& handler, const Call& checked, ReadReplica& replica) {
    checked.work.commit();
    if (auto response = replica.read(checked.request, checked.account, handler)) return *response;
    pqxx::work work(checked.database.connection());
    auto response = handler(Call{checked.request, checked.database, work, checked.account});
    work.commit();
    return response;
}

ApiResponse rateLimited(const std::string& message, int secondsLeft) {
    auto response = errorResponse(429, "rate_limited", message);
    response.retryAfterSeconds = secondsLeft;
    return response;
}

}  // namespace

ApiResponse errorResponse(int status, const std::string& code, const std::string& message) {
    return {status, {{"error", {{"code", code}, {"message", message}}}}};
}

ServicesApi::ServicesApi(const ApiLimits& limits)
    : perAccount_(limits.perAccount, limits.window), perAddress_(limits.perAddress, limits.window) {}

ApiResponse ServicesApi::handle(const ApiRequest& request, Database& database, ReadReplica* replica) {
    const auto now = RateLimiter::Clock::now();
    if (!perAddress_.admit(request.address, now)) {
        auto response = errorResponse(429, "rate_limited", "too many requests from this address");
        response.retryAfterSeconds = perAddress_.secondsLeft(request.address, now);
        return response;
    }
    try {
        return route(request, database, replica);
    } catch (const ApiError& error) {
        return fromError(error);
    } catch (const pqxx::broken_connection& error) {
        if (database.forget()) spdlog::warn("database connection lost: {}", error.what());
        return unavailable();
    } catch (const pqxx::in_doubt_error& error) {
        database.forget();
        spdlog::error("commit in doubt: {}", error.what());
        return unavailable();
    } catch (const pqxx::sql_error& error) {
        if (!database.isOutage(error)) {
            spdlog::error("{} failed: {} ({})", request.method, error.what(), error.sqlstate());
            return errorResponse(500, "internal", "the server failed; nothing was stored");
        }
        if (database.forget()) spdlog::warn("database going away: {}", error.what());
        return unavailable();
    } catch (const std::exception& error) {
        spdlog::error("{} {} failed: {}", request.method, request.path.empty() ? "" : request.path.back(),
                      error.what());
        return errorResponse(500, "internal", "the server failed; nothing was stored");
    }
}

ApiResponse ServicesApi::route(const ApiRequest& request, Database& database, ReadReplica* replica) {
    if (isReportBatch(request)) return applyBatch(request, database);
    const auto route = findRoute(request);
    if (!route) throw ApiError(404, "no_such_route", "no such request: " + request.method + " on this path");
    pqxx::work work(database.connection());
    Call call{request, database, work};
    if (route->needsToken) {
        call.account = accountOf(request, database, work);
        const auto key = std::to_string(call.account);
        const auto now = RateLimiter::Clock::now();
        if (!perAccount_.admit(key, now))
            return rateLimited("too many requests from this account", perAccount_.secondsLeft(key, now));
    }
    if (route->toleratesLag && replica) return readFromReplica(route->handler, call, *replica);
    auto response = route->handler(call);
    work.commit();
    return response;
}

ApiResponse ServicesApi::applyBatch(const ApiRequest& request, Database& database) {
    std::int64_t account = 0;
    {
        pqxx::work work(database.connection());
        account = accountOf(request, database, work);
        work.commit();
    }
    const auto key = std::to_string(account);
    const auto now = RateLimiter::Clock::now();
    // The request itself counts as its first report, as any request counts, so
    // a batch the server cannot read is limited like a single one.
    if (!perAccount_.admit(key, now))
        return rateLimited("too many requests from this account", perAccount_.secondsLeft(key, now));
    const auto reports = batchedReportsOf(request.body);
    // Every further report counts as one more request, to the account and to
    // the address (whose first count handle() took); what the windows have no
    // room for is answered as limited, unapplied, for the client to send later.
    const auto more = static_cast<std::uint32_t>(reports.size() - 1);
    const auto admitted =
        1 + perAddress_.admitUpTo(request.address, now, perAccount_.admitUpTo(key, now, more));
    auto results = nlohmann::json::array();
    for (std::size_t i = 0; i < reports.size(); ++i)
        results.push_back(i < admitted
                              ? applyReport(request, reports[i], account, database)
                              : refusedReport(ApiError(429, "rate_limited",
                                                       "too many reports from this account or address")));
    return {200, {{"results", results}}};
}

}  // namespace server
