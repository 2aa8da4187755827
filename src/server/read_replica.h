#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/api_handlers.h"
#include "server/database.h"

namespace server {

// One worker thread's connection to a PostgreSQL that serves reads only (a
// standby of the primary), for the reads a lag of a second does not harm.
class ReadReplica {
  public:
    explicit ReadReplica(std::string url) : database_(std::move(url)) {}

    // The handler's answer from the replica, in a read-only transaction; nothing
    // while the replica cannot be reached, for the caller to ask the primary.
    // Errors other than an outage (a bad name, a failing query) reach the caller.
    std::optional<ApiResponse> read(const ApiRequest& request, std::int64_t account, const Handler& handler);

  private:
    void noteOutage(const std::exception& error);

    Database database_;
    // Logs an outage once, not once per request that finds the replica still out.
    bool out_ = false;
    std::chrono::steady_clock::time_point askAgainAt_;
};

}  // namespace server
