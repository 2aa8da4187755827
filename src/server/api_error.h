#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace server {

// A request the server refuses: the HTTP status, a stable code a client can
// act on, and a sentence for whoever reads the log. Thrown before anything is
// written, or from inside a transaction, which then rolls back.
class ApiError : public std::runtime_error {
  public:
    ApiError(int status, std::string code, const std::string& message, nlohmann::json extra = {})
        : std::runtime_error(message), status_(status), code_(std::move(code)), extra_(std::move(extra)) {}

    int status() const { return status_; }
    const std::string& code() const { return code_; }
    // More fields beside "error", such as the slot that won a conflict.
    const nlohmann::json& extra() const { return extra_; }

  private:
    int status_;
    std::string code_;
    nlohmann::json extra_;
};

}  // namespace server
