/*
 * Keeps one account's progress in SQLite and lets a report or a save replace what is stored only
 * when a rule accepts it. The constructor opens the file; setUp then makes the tables and the kept
 * statements, and must succeed before the other reads and writes are used. Plain reads prepare a
 * statement for each call. improveAchievement, improveScore and commit read the stored row, decide
 * and write inside one WriteTransaction, which rolls back unless it was committed. A failure
 * leaves as an exception, after which locked looks at the connection's last error.
 */
#include "platform/cloud_database.h"

#include "platform/cloud_folder.h"
#include "platform/data_folder.h"
#include "platform/service_rules.h"
#include "platform/wall_clock_text.h"

namespace platform {

namespace {

// The CHECK on account.id allows a single row, the one that readSignedIn and storeSignIn address
// as id 1. IF NOT EXISTS makes the script harmless to run again, but also means that a column
// changed here does not reach a file that already has the table.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS account(id INTEGER PRIMARY KEY CHECK (id = 1), signed_in INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL, "
    "unlocked INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS leaderboards(id TEXT PRIMARY KEY, score INTEGER NOT NULL, "
    "posted_at TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS saved_games(name TEXT PRIMARY KEY, data BLOB NOT NULL, "
    "played_time_ms INTEGER NOT NULL, description TEXT NOT NULL, version INTEGER NOT NULL) WITHOUT ROWID;";

SqliteConnection OpenFile(const std::filesystem::path& folder) {
    // SQLITE_OPEN_CREATE makes a missing file but not a missing folder, so the folder has to come
    // first.
    ensureDataFolder(folder);
    // No busy timeout: a database another game holds answers at once, and the
    // worker waits between tries, where a wait costs no frame.
    return SqliteConnection(cloudDatabasePath(folder), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Run(SqliteStatement& statement) {
    StatementScope scope(statement);
    statement.step();
}

}  // namespace

struct CloudDatabase::Statements {
    // SQLite checks table names while preparing, so this can only be built once the schema has
    // run. MAX in upsertPercent keeps an unlocked achievement unlocked, whatever percent is
    // written later: a stored 1 against a new 0 stays 1.
    explicit Statements(SqliteConnection& connection)
        : begin(connection, "BEGIN IMMEDIATE"),
          commit(connection, "COMMIT"),
          selectPercent(connection, "SELECT percent FROM achievements WHERE id = ?1"),
          upsertPercent(connection,
                        "INSERT INTO achievements(id, percent, unlocked) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT(id) DO UPDATE SET percent = excluded.percent, "
                        "unlocked = MAX(unlocked, excluded.unlocked)"),
          selectScore(connection, "SELECT score FROM leaderboards WHERE id = ?1"),
          upsertScore(
              connection,
              "INSERT INTO leaderboards(id, score, posted_at) VALUES (?1, ?2, ?3) "
              "ON CONFLICT(id) DO UPDATE SET score = excluded.score, posted_at = excluded.posted_at") {}

    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement selectPercent;
    SqliteStatement upsertPercent;
    SqliteStatement selectScore;
    SqliteStatement upsertScore;
};

namespace {

// Holds a write transaction, so a read-then-write is not split by a second game on the same cloud.
class WriteTransaction {
  public:
    WriteTransaction(SqliteConnection& connection, SqliteStatement& begin, SqliteStatement& commit)
        : connection_(connection), commit_(commit) {
        // BEGIN IMMEDIATE asks for the write lock at once, so a database held by another writer
        // fails here, before anything was read. If this throws, the destructor does not run, and
        // no ROLLBACK is sent for a transaction that never began.
        Run(begin);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    ~WriteTransaction() {
        // Uses the plain C call and ignores its result, because this may run while an exception is
        // already on its way and must not throw another.
        if (!committed_) sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        Run(commit_);
        // Set only after COMMIT went through: if that throws, the destructor still rolls back.
        committed_ = true;
    }

  private:
    SqliteConnection& connection_;
    SqliteStatement& commit_;
    bool committed_ = false;
};

}  // namespace

CloudDatabase::CloudDatabase(const std::filesystem::path& folder) : connection_(OpenFile(folder)) {}

CloudDatabase::~CloudDatabase() = default;

void CloudDatabase::setUp() {
    if (isSetUp()) return;
    useWriteAheadLog(connection_);
    connection_.execute(kSchema);
    // Comes last, since isSetUp tests this pointer. When an earlier step throws, it stays null and
    // the next call runs the whole setup again.
    statements_ = std::make_unique<Statements>(connection_);
}

bool CloudDatabase::locked() const {
    // The low byte is the primary code, so extended codes count too: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff gives 5, SQLITE_BUSY. SQLite keeps only the latest call's error, so ask
    // before using the connection again.
    const int code = sqlite3_errcode(connection_.handle()) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool CloudDatabase::readSignedIn() {
    SqliteStatement select(connection_, "SELECT signed_in FROM account WHERE id = 1");
    StatementScope scope(select);
    // With no row stored yet, step returns false and the account reads as signed out.
    return select.step() && select.columnInt64(0) != 0;
}

void CloudDatabase::storeSignIn(bool signedIn) {
    SqliteStatement upsert(connection_,
                           "INSERT INTO account(id, signed_in) VALUES (1, ?1) "
                           "ON CONFLICT(id) DO UPDATE SET signed_in = excluded.signed_in");
    StatementScope scope(upsert);
    upsert.bindInt64(1, signedIn ? 1 : 0);
    upsert.step();
}

std::map<std::string, double, std::less<>> CloudDatabase::achievementPercents() {
    std::map<std::string, double, std::less<>> percents;
    SqliteStatement select(connection_, "SELECT id, percent FROM achievements");
    StatementScope scope(select);
    while (select.step()) percents[std::string(select.columnText(0))] = select.columnDouble(1);
    return percents;
}

std::map<std::string, std::int64_t, std::less<>> CloudDatabase::bestScores() {
    std::map<std::string, std::int64_t, std::less<>> scores;
    SqliteStatement select(connection_, "SELECT id, score FROM leaderboards");
    StatementScope scope(select);
    while (select.step()) scores[std::string(select.columnText(0))] = select.columnInt64(1);
    return scores;
}

double CloudDatabase::improveAchievement(std::string_view achievement, double percent) {
    Statements& s = *statements_;
    WriteTransaction transaction(connection_, s.begin, s.commit);
    double kept = 0.0;
    {
        StatementScope scope(s.selectPercent);
        s.selectPercent.bindText(1, achievement);
        const bool stored = s.selectPercent.step();
        // An achievement without a row and one stored at 0 both give 0.0 here; the separate stored
        // flag lets the rule tell them apart, as a first report of 0 still has to reveal the
        // achievement.
        const double storedPercent = stored ? s.selectPercent.columnDouble(0) : 0.0;
        kept = keptAchievementPercent(stored, storedPercent, percent);
        // A negative result means there is nothing to write. Returning here ends the select's
        // scope first and then the transaction, whose rollback undoes nothing but gives the write
        // lock back.
        if (kept < 0.0) return storedPercent;
    }
    {
        StatementScope scope(s.upsertPercent);
        s.upsertPercent.bindText(1, achievement);
        s.upsertPercent.bindDouble(2, kept);
        s.upsertPercent.bindInt64(3, isAchievementUnlocked(kept) ? 1 : 0);
        s.upsertPercent.step();
    }
    transaction.commit();
    return kept;
}

std::int64_t CloudDatabase::improveScore(std::string_view leaderboard, std::int64_t score) {
    Statements& s = *statements_;
    WriteTransaction transaction(connection_, s.begin, s.commit);
    {
        StatementScope scope(s.selectScore);
        s.selectScore.bindText(1, leaderboard);
        // An equal score also stops here, so the board keeps the time at which the best was first
        // reached: with 500 stored, another 500 changes nothing, while 501 replaces both score and
        // time. Without a row, any score is stored, even zero or a negative one.
        if (s.selectScore.step() && s.selectScore.columnInt64(0) >= score)
            return s.selectScore.columnInt64(0);
    }
    const std::string postedAt = UtcDateTimeText();
    {
        StatementScope scope(s.upsertScore);
        s.upsertScore.bindText(1, leaderboard);
        s.upsertScore.bindInt64(2, score);
        s.upsertScore.bindText(3, postedAt);
        s.upsertScore.step();
    }
    transaction.commit();
    return score;
}

std::vector<AchievementState> CloudDatabase::achievements() {
    std::vector<AchievementState> states;
    SqliteStatement select(connection_, "SELECT id, percent, unlocked FROM achievements ORDER BY id");
    StatementScope scope(select);
    while (select.step()) {
        // Revealed is a constant true because a row exists only once progress was reported, and a
        // report of 0 already reveals.
        states.push_back(
            {std::string(select.columnText(0)), true, select.columnInt64(2) != 0, select.columnDouble(1)});
    }
    return states;
}

std::vector<LeaderboardBest> CloudDatabase::leaderboards() {
    std::vector<LeaderboardBest> boards;
    SqliteStatement select(connection_, "SELECT id, score, posted_at FROM leaderboards ORDER BY id");
    StatementScope scope(select);
    while (select.step()) {
        boards.push_back({std::string(select.columnText(0)),
                          select.columnInt64(1),
                          std::string(select.columnText(2)),
                          std::nullopt,
                          {}});
    }
    return boards;
}

// A name without a row comes back with version 0 and the other defaults, not as an error. commit
// relies on this for the first save in a slot.
SavedGameMetadata CloudDatabase::slot(std::string_view name) {
    SavedGameMetadata metadata;
    metadata.name = std::string(name);
    SqliteStatement select(connection_,
                           "SELECT version, played_time_ms, description FROM saved_games WHERE name = ?1");
    StatementScope scope(select);
    select.bindText(1, name);
    if (select.step()) {
        metadata.version = select.columnInt64(0);
        metadata.playedTimeMs = select.columnInt64(1);
        metadata.description = std::string(select.columnText(2));
    }
    return metadata;
}

std::vector<std::uint8_t> CloudDatabase::slotBytes(std::string_view name) {
    std::vector<std::uint8_t> bytes;
    SqliteStatement select(connection_, "SELECT data FROM saved_games WHERE name = ?1");
    StatementScope scope(select);
    select.bindText(1, name);
    if (select.step()) {
        auto blob = select.columnBlob(0);
        // Copied while the statement still stands on its row, since SQLite's column memory does
        // not outlast that.
        bytes.assign(blob.begin(), blob.end());
    }
    return bytes;
}

SavedGameMetadata CloudDatabase::commit(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                        std::span<const std::uint8_t> bytes) {
    Statements& s = *statements_;
    WriteTransaction transaction(connection_, s.begin, s.commit);
    // Read again inside the transaction, because the caller's slot may be out of date by now. The
    // this-> is needed as the parameter hides the method.
    SavedGameMetadata current = this->slot(slot.name);
    if (!commitReplacesSlot({current.version, current.playedTimeMs}, slot.version, update.playedTimeMs)) {
        // A refused commit writes nothing and does not throw; the caller learns of it from the
        // stored version and played time it gets back.
        return current;
    }
    SqliteStatement upsert(
        connection_,
        "INSERT INTO saved_games(name, data, played_time_ms, description, version) "
        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(name) DO UPDATE SET data = excluded.data, "
        "played_time_ms = excluded.played_time_ms, description = excluded.description, "
        "version = excluded.version");
    // Counts on from the stored version, not from the one the caller opened: if the slot was
    // opened at 3 and stands at 4, an accepted commit stores 5. A new slot goes from 0 to 1.
    current.version += 1;
    current.playedTimeMs = update.playedTimeMs;
    current.description = update.description;
    {
        StatementScope scope(upsert);
        upsert.bindText(1, slot.name);
        upsert.bindBlob(2, bytes);
        upsert.bindInt64(3, current.playedTimeMs);
        upsert.bindText(4, current.description);
        upsert.bindInt64(5, current.version);
        upsert.step();
    }
    transaction.commit();
    return current;
}

}  // namespace platform
