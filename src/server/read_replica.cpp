#include "server/read_replica.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace server {

namespace {

// Once out, the replica is asked again only after a pause: a host that drops
// packets would otherwise hold every list read for a connect timeout.
constexpr auto kPauseAfterOutage = std::chrono::seconds(2);

}  // namespace

std::optional<ApiResponse> ReadReplica::read(const ApiRequest& request, std::int64_t account,
                                             const Handler& handler) {
    if (out_ && std::chrono::steady_clock::now() < askAgainAt_) return std::nullopt;
    try {
        pqxx::read_transaction work(database_.connection());
        auto response = handler(Call{request, database_, work, account});
        work.commit();
        if (std::exchange(out_, false)) spdlog::info("read replica reachable again");
        return response;
    } catch (const pqxx::broken_connection& error) {
        noteOutage(error);
    } catch (const pqxx::in_doubt_error& error) {
        noteOutage(error);
    } catch (const pqxx::sql_error& error) {
        // A standby cancels a query that conflicts with what it replays: the primary answers this one.
        if (error.sqlstate() == "40001") return std::nullopt;
        if (!database_.isOutage(error)) throw;
        noteOutage(error);
    }
    return std::nullopt;
}

// The first request after the pause connects afresh, so a replica back up is used again soon.
void ReadReplica::noteOutage(const std::exception& error) {
    database_.forget();
    askAgainAt_ = std::chrono::steady_clock::now() + kPauseAfterOutage;
    if (std::exchange(out_, true)) return;
    spdlog::warn("read replica lost, reading from the primary: {}", error.what());
}

}  // namespace server
