#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/secret_key.h"
#include "platform/sqlite_connection.h"

namespace platform {

// What the networked services keep in the player's data folder
// (`services.db`): the reports not yet delivered, oldest first, each with the
// id the server deduplicates by, and the account's token, sealed with the
// installation's key. Used by the services' worker thread alone.
class ReportOutbox {
  public:
    struct Report {
        std::int64_t sequence = 0;
        std::string path;
        std::string body;
    };

    // Throws StoreError when the file cannot be opened or made.
    ReportOutbox(const std::filesystem::path& folder, SecretKey key);

    // Stores the report for delivery; `body` is a JSON object that gets the
    // report's fresh "reportId".
    void append(const std::string& path, const std::string& body);
    std::vector<Report> oldest(int count);
    void remove(std::int64_t sequence);
    // All of them or, when the store fails, none: one commit, not one per report.
    void remove(std::span<const std::int64_t> sequences);

    std::optional<std::string> token();
    void storeToken(const std::string& token);
    void forgetToken();

  private:
    SqliteConnection connection_;
    SecretKey key_;
};

}  // namespace platform
