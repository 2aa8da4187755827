#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/services_api.h"

namespace server {

struct HttpOptions {
    std::string host = "127.0.0.1";
    // 0 takes any free port; `listening` is told the one taken.
    std::uint16_t port = 8080;
    int threads = 8;
    std::string databaseUrl;
    // A PostgreSQL serving reads only (a standby of the primary); empty for none.
    std::string readDatabaseUrl;
    // Behind a load balancer the peer is the balancer: the limits per address
    // then count the last address it appended to X-Forwarded-For.
    bool trustForwardedFor = false;
    // Pages on these origins may call the API from a browser; requests from
    // any other origin are served without leave for the page to read them.
    std::vector<std::string> allowedOrigins;
};

// The largest body any request needs is a saved game's (1392 bytes as base64
// with its metadata); anything far above that is refused unread.
inline constexpr std::size_t kLargestBody = 8 * 1024;

// Serves the API over HTTP/1.1 with keep-alive until SIGINT or SIGTERM. Each
// thread has its own connection to the database, and to the read replica. Throws when it cannot listen.
void serveHttp(const HttpOptions& options, ServicesApi& api,
               const std::function<void(std::uint16_t)>& listening);

}  // namespace server
