#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace server {

// One request as the handlers see it, free of the HTTP library.
struct ApiRequest {
    std::string method;
    // The path split at "/", without the empty first piece: {"v1", "achievements", "x"}.
    std::vector<std::string> path;
    std::string body;
    // The bearer token, when the request carried one.
    std::optional<std::string> token;
    // Where the request came from, for the limits per address.
    std::string address;
};

struct ApiResponse {
    int status = 200;
    nlohmann::json body = nlohmann::json::object();
    // Seconds until a refused client may try again (429, 503); 0 sends none.
    int retryAfterSeconds = 0;
};

}  // namespace server
