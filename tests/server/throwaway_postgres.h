#pragma once

#include <filesystem>
#include <string>

// A PostgreSQL server of its own for the tests: initdb in a temporary folder,
// listening only on a Unix socket there, fsync off, removed with the folder.
// As root (CI) it runs as the "postgres" user, since PostgreSQL refuses root.
// Throws when no PostgreSQL is installed or it does not start: a test that
// needs it fails rather than passes unseen.
class ThrowawayPostgres {
  public:
    ThrowawayPostgres();
    ~ThrowawayPostgres();
    ThrowawayPostgres(const ThrowawayPostgres&) = delete;
    ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

    // postgresql:///catball?host=<folder>&user=catball
    const std::string& url() const { return url_; }

    // Stops it at once, as a crash would, and starts it again on the same data.
    void stopAbruptly();
    void start();

  private:
    void run(const std::string& command) const;

    std::filesystem::path folder_;
    std::filesystem::path bin_;
    std::string url_;
};
