// The encrypted store beside a plain SQLite key-value table with the same
// shape and settings, to show what the protection costs per read and write.
// The encrypted store answers reads from its copy of the sealed values and
// decrypts each one; the plain table is read from SQLite. A write is timed
// until it is committed: one value sealed and committed on its own, against
// one plain value written in its own transaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/preference_database.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"

namespace {

constexpr int kKeys = 100;

class BenchFolder {
  public:
    BenchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("catball-bench-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directory(path_);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::vector<std::string> keyNames() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("ItemBallInven" + std::to_string(i));
    return keys;
}

platform::SqliteConnection openPlainDatabase(const std::filesystem::path& file) {
    platform::SqliteConnection connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    platform::useWriteAheadLog(connection);
    connection.execute(
        "CREATE TABLE IF NOT EXISTS plain(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID");
    return connection;
}

// The same table shape, pragmas and prepared statements as the sealed store,
// with the value stored as it is.
class PlainStore {
  public:
    explicit PlainStore(const std::filesystem::path& file)
        : connection_(openPlainDatabase(file)),
          select_(connection_, "SELECT value FROM plain WHERE key = ?1"),
          upsert_(connection_,
                  "INSERT INTO plain(key, value) VALUES (?1, ?2) "
                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value") {}

    int32_t getInt(std::string_view key, int32_t fallback) {
        platform::StatementScope scope(select_);
        select_.bindText(1, key);
        if (!select_.step()) return fallback;
        return static_cast<int32_t>(select_.columnInt64(0));
    }

    void setInt(std::string_view key, int32_t value) {
        platform::StatementScope scope(upsert_);
        upsert_.bindText(1, key);
        upsert_.bindInt64(2, value);
        upsert_.step();
    }
    // Each write above commits on its own.
    void commit() {}

  private:
    platform::SqliteConnection connection_;
    platform::SqliteStatement select_;
    platform::SqliteStatement upsert_;
};

template <typename Store>
void fill(Store& store, const std::vector<std::string>& keys) {
    for (int i = 0; i < kKeys; ++i) store.setInt(keys[i], i);
    store.commit();
}

template <typename Store>
void readCycling(benchmark::State& state, Store& store) {
    auto keys = keyNames();
    fill(store, keys);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(keys[next], -1));
        next = (next + 1) % keys.size();
    }
}

template <typename Store>
void writeCycling(benchmark::State& state, Store& store) {
    auto keys = keyNames();
    fill(store, keys);
    std::size_t next = 0;
    int32_t value = 0;
    for (auto _ : state) {
        store.setInt(keys[next], ++value);
        store.commit();
        next = (next + 1) % keys.size();
    }
}

void BM_EncryptedRead(benchmark::State& state) {
    BenchFolder folder;
    auto database = platform::PreferenceDatabase::open(folder.path());
    readCycling(state, database->secure());
}

void BM_PlainRead(benchmark::State& state) {
    BenchFolder folder;
    PlainStore store(folder.path() / "plain.db");
    readCycling(state, store);
}

void BM_EncryptedWrite(benchmark::State& state) {
    BenchFolder folder;
    auto database = platform::PreferenceDatabase::open(folder.path());
    writeCycling(state, database->secure());
}

void BM_PlainWrite(benchmark::State& state) {
    BenchFolder folder;
    PlainStore store(folder.path() / "plain.db");
    writeCycling(state, store);
}

}  // namespace

BENCHMARK(BM_EncryptedRead);
BENCHMARK(BM_PlainRead);
BENCHMARK(BM_EncryptedWrite);
BENCHMARK(BM_PlainWrite);

BENCHMARK_MAIN();
