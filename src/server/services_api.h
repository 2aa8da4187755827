#pragma once

#include <chrono>
#include <cstdint>

#include "server/api_request.h"
#include "server/database.h"
#include "server/rate_limiter.h"
#include "server/read_replica.h"

namespace server {

struct ApiLimits {
    std::uint32_t perAccount = 600;
    // Many phones may share one address behind a carrier's NAT.
    std::uint32_t perAddress = 6000;
    std::chrono::seconds window{60};
};

// Routes a request to its handler inside one transaction: the token is checked
// in it, the handler's writes commit with it, and any refusal rolls it back,
// so a refused request stores nothing. Safe to call from many threads, each
// with its own Database. With a `replica`, the reads that tolerate lag run on
// it once the primary has checked the token, and on the primary while it is out.
class ServicesApi {
  public:
    explicit ServicesApi(const ApiLimits& limits);

    ApiResponse handle(const ApiRequest& request, Database& database, ReadReplica* replica = nullptr);

  private:
    ApiResponse route(const ApiRequest& request, Database& database, ReadReplica* replica);
    // Many reports in one request, each applied in its own transaction.
    ApiResponse applyBatch(const ApiRequest& request, Database& database);

    RateLimiter perAccount_;
    RateLimiter perAddress_;
};

ApiResponse errorResponse(int status, const std::string& code, const std::string& message);

}  // namespace server
