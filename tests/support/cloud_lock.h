/*
 * Forks a child that locks a SQLite database, and steers it with two pipes. The child reports one
 * byte on `ready` once it has tried the lock, and the constructor waits for it, so the lock is in
 * force when construction ends. The child then sleeps on the release pipe until the destructor
 * closes the other end.
 */
#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// Another program holding the cloud database for as long as this lives: a
// child process with the file open in exclusive mode inside a write
// transaction, so that every other connection is refused, reads included.
class CloudLock {
  public:
    explicit CloudLock(const std::filesystem::path& database) {
        std::filesystem::create_directories(database.parent_path());
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release_[1]);
            // The child has closed its own copy of the release pipe's write end by now; with it
            // open, its read would never see end of file.
            HoldAndExit(database, ready[1], release_[0]);
        }
        ::close(ready[1]);
        ::close(release_[0]);
        char held = 0;
        const bool told = ::read(ready[0], &held, 1) == 1;
        ::close(ready[0]);
        // A child that dies early closes the pipe, so the read returns 0 and counts as a failure,
        // like an 'n'.
        if (!told || held != 'y') throw std::runtime_error("the cloud could not be locked");
    }
    CloudLock(const CloudLock&) = delete;
    CloudLock& operator=(const CloudLock&) = delete;
    // Closing the pipe wakes the child, and its exit drops the file locks. Waiting for it means
    // the database is free once this returns.
    ~CloudLock() {
        ::close(release_[1]);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

  private:
    [[noreturn]] static void HoldAndExit(const std::filesystem::path& database, int ready, int release) {
        sqlite3* db = nullptr;
        // In WAL mode BEGIN EXCLUSIVE alone still lets readers in, hence the locking mode set
        // before it. The table is never committed, as the process exits inside the transaction.
        const bool held = sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
                          sqlite3_exec(db,
                                       "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                       "CREATE TABLE IF NOT EXISTS held_by_another_program(x);",
                                       nullptr, nullptr, nullptr) == SQLITE_OK;
        const char answer = held ? 'y' : 'n';
        [[maybe_unused]] auto written = ::write(ready, &answer, 1);
        char ignored = 0;
        while (::read(release, &ignored, 1) > 0) {
        }
        ::_exit(0);
    }

    pid_t pid_ = -1;
    int release_[2] = {-1, -1};
};
