// The encrypted store beside a plain SQLite key-value table with the same
// shape and settings, to show what the protection costs per read and write.
// Reads come two ways: a value read again is answered from the plaintext the
// store keeps once a value has opened (most of the game's reads); the first
// read of a value after a start opens and verifies its seal. Each is set
// against reading the plain table from SQLite. A write is timed until it is
// committed: one value sealed and committed on its own, against one plain
// value written in its own transaction.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "platform/data_folder.h"
#include "platform/key_file.h"
#include "platform/preference_database.h"
#include "platform/sealed_preferences.h"
#include "platform/sqlite_connection.h"
#include "platform/sqlite_statement.h"

namespace {

constexpr int kKeys = 100;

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

// Answered from the plaintext kept once a value has opened or been written.
void BM_EncryptedCachedRead(benchmark::State& state) {
    BenchFolder folder;
    auto database = platform::PreferenceDatabase::open(folder.path());
    readCycling(state, database->secure());
}

void BM_PlainRead(benchmark::State& state) {
    BenchFolder folder;
    PlainStore store(folder.path() / "plain.db");
    readCycling(state, store);
}

// One round reads each of the values once. The clock is paused around the
// same points of both rounds, so each pays the same for the pauses.
template <typename MakeStore>
void readRounds(benchmark::State& state, MakeStore makeStore) {
    const auto keys = keyNames();
    for (auto _ : state) {
        state.PauseTiming();
        auto& store = makeStore();
        state.ResumeTiming();
        for (const auto& key : keys) benchmark::DoNotOptimize(store.getInt(key, -1));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kKeys);
}

// Every read the first of its value: before each round the store is made
// anew over the same table, so nothing has opened yet and each read opens and
// verifies a seal.
void BM_EncryptedFirstReads(benchmark::State& state) {
    BenchFolder folder;
    {
        auto database = platform::PreferenceDatabase::open(folder.path());
        fill(database->secure(), keyNames());
    }
    platform::SqliteConnection connection(platform::databasePath(folder.path()), SQLITE_OPEN_READWRITE);
    const auto key = platform::readKeyFile(platform::keyFilePath(folder.path()));
    std::optional<platform::SealedPreferences> store;
    readRounds(state, [&]() -> platform::SealedPreferences& { return store.emplace(connection, key); });
}

void BM_PlainReadRounds(benchmark::State& state) {
    BenchFolder folder;
    PlainStore store(folder.path() / "plain.db");
    fill(store, keyNames());
    readRounds(state, [&]() -> PlainStore& { return store; });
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

BENCHMARK(BM_EncryptedCachedRead);
BENCHMARK(BM_PlainRead);
BENCHMARK(BM_EncryptedFirstReads);
BENCHMARK(BM_PlainReadRounds);
BENCHMARK(BM_EncryptedWrite);
BENCHMARK(BM_PlainWrite);

BENCHMARK_MAIN();
