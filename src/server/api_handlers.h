#pragma once

#include <cstdint>
#include <functional>
#include <pqxx/pqxx>
#include <string>
#include <string_view>

#include "server/api_request.h"
#include "server/database.h"

namespace server {

// What every handler gets: the request, this thread's database and the open
// transaction of the request, which the router commits when the handler
// returns and rolls back when it throws. `account` is 0 on the routes that
// need no token. A read that tolerates lag may get the read replica and a
// read-only transaction instead.
struct Call {
    const ApiRequest& request;
    Database& database;
    pqxx::transaction_base& work;
    std::int64_t account = 0;
};

using Handler = std::function<ApiResponse(const Call&)>;

// An identifier from the path (an achievement, a board, a slot): letters,
// digits, "_", "-" and ".", 1 to 64 of them. Throws ApiError (400) otherwise.
const std::string& checkedName(const std::string& name, std::string_view what);

// True the first time an account delivers `reportId`; a report sent again
// after a lost answer then changes nothing.
bool firstDelivery(const Call& call, const std::string& reportId);

ApiResponse createAccount(const Call& call);
ApiResponse describeSession(const Call& call);
ApiResponse createLinkCode(const Call& call);
ApiResponse redeemLinkCode(const Call& call);

ApiResponse reportAchievement(const Call& call, const std::string& achievement);
ApiResponse listAchievements(const Call& call);

ApiResponse reportScore(const Call& call, const std::string& board);
ApiResponse listBests(const Call& call);
ApiResponse listTop(const Call& call, const std::string& board);
ApiResponse listAroundMe(const Call& call, const std::string& board);

ApiResponse openSavedGame(const Call& call, const std::string& name);
ApiResponse readSavedGame(const Call& call, const std::string& name);
ApiResponse commitSavedGame(const Call& call, const std::string& name);

}  // namespace server
