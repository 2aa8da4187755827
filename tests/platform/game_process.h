#pragma once

#include <sys/types.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace platform::testing {

// The game program built beside the tests, started the way a player starts it.
class GameProcess {
  public:
    // Headless with the automatic player on the folder, logging the digest of
    // every state it commits to commitLog. Output goes nowhere but stderr,
    // which is kept.
    GameProcess(const std::filesystem::path& folder, const std::filesystem::path& commitLog, double seconds,
                const std::vector<std::string>& extra = {});
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    // SIGKILL, unless it has ended already; true when it was still running.
    bool kill();
    // Waits for it to end; its exit status as waitpid gives it.
    int wait();
    std::string stderrText() const;

  private:
    pid_t pid_ = -1;
    std::filesystem::path stderrFile_;
    bool waited_ = false;
};

std::set<std::string> readLines(const std::filesystem::path& file);

// "ok" when SQLite's integrity check finds nothing wrong, else what it found.
std::string integrityCheck(const std::filesystem::path& database);

}  // namespace platform::testing
