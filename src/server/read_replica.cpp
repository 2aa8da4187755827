#include "server/read_replica.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace server {

std::optional<ApiResponse> ReadReplica::read(const ApiRequest& request, std::int64_t account,
                                             const Handler& handler) {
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
        if (!database_.isOutage(error)) throw;
        noteOutage(error);
    }
    return std::nullopt;
}

// The next request connects afresh, so a replica back up is used again at once.
void ReadReplica::noteOutage(const std::exception& error) {
    database_.forget();
    if (std::exchange(out_, true)) return;
    spdlog::warn("read replica lost, reading from the primary: {}", error.what());
}

}  // namespace server
