#pragma once

#include <optional>
#include <string>

#include "server/http_server.h"
#include "server/services_api.h"

namespace server {

struct ServerOptions {
    HttpOptions http;
    ApiLimits limits;
    bool migrateOnly = false;
    std::string logLevel = "info";
};

// Parses the command line. Returns the exit code to stop with (0 after --help,
// non-zero after a bad option, with the reason printed) or nothing to go on.
std::optional<int> parseServerOptions(int argc, char** argv, ServerOptions& options);

}  // namespace server
