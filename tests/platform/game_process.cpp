/*
 * Starts the game as a child process, ends it and collects what it left behind. The constructor
 * forks and returns at once in the parent; the caller then lets the game run, may kill it, and
 * waits for it before reading its stderr. The waited_ flag is shared by kill, wait and the
 * destructor so that the process is reaped only once. Two free functions read the commit log and
 * check the database afterwards.
 */
#include "platform/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/test_folder.h"

namespace platform::testing {

GameProcess::GameProcess(const std::filesystem::path& folder, const std::filesystem::path& commitLog,
                         double seconds, const std::vector<std::string>& extra)
    : stderrFile_(commitLog.string() + ".stderr") {
    // Built before the fork, so the child only has to point at the words. The seconds lose their
    // fraction: 2.9 is passed as 2.
    std::vector<std::string> words = {CATBALL_BINARY,
                                      "--headless",
                                      "--autoplay",
                                      "--seed",
                                      "1",
                                      "--seconds",
                                      std::to_string(static_cast<long long>(seconds)),
                                      "--data-dir",
                                      folder.string(),
                                      "--log-commits",
                                      commitLog.string()};
    words.insert(words.end(), extra.begin(), extra.end());
    pid_ = ::fork();
    if (pid_ != 0) return;
    int nothing = ::open("/dev/null", O_WRONLY);
    int errors = ::open(stderrFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(nothing, 1);
    ::dup2(errors, 2);
    // execv wants writable pointers closed by a null one. It returns only on failure, and _exit
    // then ends the child without running the test program's exit handlers.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

GameProcess::~GameProcess() {
    if (!waited_) {
        kill();
        wait();
    }
    // A destructor must not throw, so an error from removing the file is dropped.
    std::error_code ignored;
    std::filesystem::remove(stderrFile_, ignored);
}

bool GameProcess::kill() {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs. Any other answer means there is
    // nothing left to kill, and a reaped pid must not be signalled, as the system may have given
    // it to another process.
    if (waited_ || ::waitpid(pid_, &status, WNOHANG) != 0) {
        if (!waited_) waited_ = true;
        return false;
    }
    ::kill(pid_, SIGKILL);
    return true;
}

int GameProcess::wait() {
    int status = 0;
    if (!waited_) ::waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
}

std::string GameProcess::stderrText() const { return readBytes(stderrFile_); }

// A set, as callers only ask whether a state was logged: order and repeats are lost, and a missing
// file gives no lines.
std::set<std::string> readLines(const std::filesystem::path& file) {
    std::set<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

std::string integrityCheck(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        result.clear();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths;
    // closing null does nothing.
    sqlite3_close(db);
    return result;
}

}  // namespace platform::testing
