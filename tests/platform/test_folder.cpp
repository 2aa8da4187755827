/*
 * Supplies the tests with throwaway folders, file digests, temporary environment changes and raw
 * SQLite access that goes around the store's own code. Each raw call opens its own connection and
 * gives it up before returning, so no connection of these helpers competes with a store opened
 * afterwards. The helpers report failure by throwing, and close the connection first.
 */
#include "platform/test_folder.h"

#include <sodium.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/preference_database.h"
#include "platform/store_error.h"

namespace platform::testing {

namespace {

// The process id separates test programs running side by side, the counter separates calls within
// one, and the random number separates a run from leftovers of an earlier process with the same
// id. std::hex comes after the counter, so only the random part is hexadecimal, as in
// catball-test-4711-0-9f3a61c2.
std::filesystem::path uniqueFolder() {
    static std::atomic<int> counter{0};
    std::random_device random;
    std::ostringstream name;
    name << "catball-test-" << ::getpid() << '-' << counter++ << '-' << std::hex << random();
    return std::filesystem::temp_directory_path() / name.str();
}

// An unkeyed hash, so equal bytes give equal text in every folder. The hex buffer has two
// characters per byte and one for the terminator that sodium_bin2hex writes.
std::string digest(const std::string& bytes) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    char hex[2 * sizeof hash + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return std::to_string(bytes.size()) + " bytes, " + hex;
}

// Opens without the create flag, so a wrong path fails here instead of leaving a new empty
// database behind. The caller owns the handle.
sqlite3* openRaw(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed;
        // closing a null one does nothing.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + database.string());
    }
    return db;
}

// On failure this closes the caller's connection before it throws, so callers need no cleanup of
// their own. On success they must finalize the statement and then close the connection.
sqlite3_stmt* prepareRaw(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // Copied before the close, because the message belongs to the connection.
        std::string reason = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(sql + ": " + reason);
    }
    return statement;
}

}  // namespace

TempFolder::TempFolder() : path_(uniqueFolder()) { std::filesystem::create_directory(path_); }

TempFolder::~TempFolder() {
    // The overload with an error code keeps the destructor from throwing while a failed test
    // unwinds.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::map<std::string, std::string> snapshotFiles(const std::filesystem::path& folder) {
    auto files = snapshotEveryFile(folder);
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".db-shm"); });
    return files;
}

std::map<std::string, std::string> snapshotEveryFile(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Keyed by the bare file name, so snapshots of a folder and of its copy elsewhere can be
        // equal.
        files[entry.path().filename().string()] = digest(readBytes(entry.path()));
    }
    return files;
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Only a StoreError counts as a refusal; any other exception passes through to the test. A
// database that does open is closed again at once.
std::string refusalOf(const std::filesystem::path& folder) {
    try {
        PreferenceDatabase::open(folder);
    } catch (const StoreError& error) {
        return error.what();
    }
    return "(not refused)";
}

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied into a string before the variable changes, since the pointer from getenv may not
    // outlive the change. An empty optional means the variable was unset, which differs from being
    // set to an empty text.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv() {
    if (previous_) {
        ::setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

std::vector<unsigned char> readRawBlob(const std::filesystem::path& database, const std::string& sql,
                                       const std::string& key) {
    sqlite3* db = openRaw(database);
    sqlite3_stmt* statement = prepareRaw(db, sql);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<unsigned char> blob;
    // Takes the first column of the first row. Without a row the result is empty, just as for a
    // blob of no bytes.
    if (sqlite3_step(statement) == SQLITE_ROW) {
        auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
        // The bytes belong to the statement, so they are copied before it is finalized.
        blob.assign(data, data + sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return blob;
}

// Binding results are not checked on purpose of use: a statement without ?1 or ?2 rejects the
// binding and still runs.
void executeRaw(const std::filesystem::path& database, const std::string& sql, const std::string& key,
                const std::vector<unsigned char>& blob) {
    sqlite3* db = openRaw(database);
    sqlite3_stmt* statement = prepareRaw(db, sql);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // A null pointer would bind NULL rather than an empty blob.
    static const unsigned char kNothing = 0;
    sqlite3_bind_blob(statement, 2, blob.empty() ? &kNothing : blob.data(), static_cast<int>(blob.size()),
                      SQLITE_TRANSIENT);
    // One step has to finish the statement, so SQL that returns a row ends in the exception below.
    // The result is kept until statement and connection are released.
    int result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (result != SQLITE_DONE) throw std::runtime_error("cannot run " + sql);
}

// The work is done in a child process because SQLite folds the log into the database when the last
// connection closes. The child ends through _exit without closing, so the log stays.
void executeRawLeavingLog(const std::filesystem::path& database, const std::string& sql) {
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    // The child reports through its exit status; an exception here would run on into a second copy
    // of the test program.
    if (pid == 0) {
        sqlite3* db = nullptr;
        bool ran = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                   sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                   sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        ::_exit(ran ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that was killed by a signal has no exit status, so that is asked first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("cannot run " + sql);
}

}  // namespace platform::testing
