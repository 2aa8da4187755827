#include "platform/local_game_services.h"

#include <cmath>
#include <utility>

#include "engine/log.h"
#include "platform/cloud_folder.h"
#include "platform/data_folder.h"
#include "platform/service_rules.h"
#include "platform/store_error.h"
#include "platform/wall_clock_text.h"

namespace platform {

namespace {

constexpr int kBusyMilliseconds = 2000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS account(id INTEGER PRIMARY KEY CHECK (id = 1), signed_in INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL, "
    "unlocked INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS leaderboards(id TEXT PRIMARY KEY, score INTEGER NOT NULL, "
    "posted_at TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS saved_games(name TEXT PRIMARY KEY, data BLOB NOT NULL, "
    "played_time_ms INTEGER NOT NULL, description TEXT NOT NULL, version INTEGER NOT NULL) WITHOUT ROWID;";

SqliteConnection OpenCloud(const std::filesystem::path& folder) {
    ensureDataFolder(folder);
    SqliteConnection connection(cloudDatabasePath(folder), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Two games on two data folders may share one cloud; let the second wait its turn.
    sqlite3_busy_timeout(connection.handle(), kBusyMilliseconds);
    useWriteAheadLog(connection);
    connection.execute(kSchema);
    return connection;
}

bool ReadSignedIn(SqliteConnection& connection) {
    SqliteStatement select(connection, "SELECT signed_in FROM account WHERE id = 1");
    StatementScope scope(select);
    return select.step() && select.columnInt64(0) != 0;
}

// Keeps a failing database from throwing into the game: the request fails instead.
template <class Work>
bool Guarded(const char* doing, Work&& work) {
    try {
        work();
        return true;
    } catch (const StoreError& error) {
        engine::log().warn("game services: cannot {}: {}", doing, error.what());
        return false;
    }
}

// Holds a write transaction, so a read-then-write is not split by a second game on the same cloud.
class WriteTransaction {
  public:
    WriteTransaction(SqliteConnection& connection, SqliteStatement& begin, SqliteStatement& commit)
        : connection_(connection), commit_(commit) {
        Run(begin);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    ~WriteTransaction() {
        if (!committed_) sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        Run(commit_);
        committed_ = true;
    }

  private:
    static void Run(SqliteStatement& statement) {
        StatementScope scope(statement);
        statement.step();
    }

    SqliteConnection& connection_;
    SqliteStatement& commit_;
    bool committed_ = false;
};

}  // namespace

template <class Result, class Done, class Work>
void LocalGameServices::answer(const char* doing, Done done, Work work) {
    Result result{};
    ServiceStatus status = ServiceStatus::NotSignedIn;
    if (signedIn_) {
        status = Guarded(doing, [&] { work(result); }) ? ServiceStatus::Success : ServiceStatus::Failed;
    }
    post_([status, result = std::move(result), done = std::move(done)]() mutable {
        if (done) done(status, std::move(result));
    });
}

LocalGameServices::LocalGameServices(const std::filesystem::path& folder, Post post, Options options)
    : connection_(OpenCloud(folder)),
      begin_(connection_, "BEGIN IMMEDIATE"),
      commit_(connection_, "COMMIT"),
      selectPercent_(connection_, "SELECT percent FROM achievements WHERE id = ?1"),
      upsertPercent_(connection_,
                     "INSERT INTO achievements(id, percent, unlocked) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(id) DO UPDATE SET percent = excluded.percent, "
                     "unlocked = MAX(unlocked, excluded.unlocked)"),
      selectScore_(connection_, "SELECT score FROM leaderboards WHERE id = ?1"),
      upsertScore_(connection_,
                   "INSERT INTO leaderboards(id, score, posted_at) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(id) DO UPDATE SET score = excluded.score, posted_at = excluded.posted_at"),
      post_(std::move(post)),
      options_(options) {
    signedIn_ = !options_.declineAutomaticSignIn && ReadSignedIn(connection_);
    loadBests();
}

void LocalGameServices::loadBests() {
    SqliteStatement achievements(connection_, "SELECT id, percent FROM achievements");
    {
        StatementScope scope(achievements);
        while (achievements.step())
            percents_[std::string(achievements.columnText(0))] = achievements.columnDouble(1);
    }
    SqliteStatement boards(connection_, "SELECT id, score FROM leaderboards");
    StatementScope scope(boards);
    while (boards.step()) scores_[std::string(boards.columnText(0))] = boards.columnInt64(1);
}

bool LocalGameServices::improves(std::string_view achievement, double percent) const {
    auto found = percents_.find(achievement);
    return found == percents_.end() || std::fmin(percent, kAchievementUnlockedPercent) > found->second;
}

bool LocalGameServices::improvesScore(std::string_view leaderboard, std::int64_t score) const {
    auto found = scores_.find(leaderboard);
    return found == scores_.end() || score > found->second;
}

void LocalGameServices::initialise(const GameServicesConfig& config) { debugLog_ = config.debugLog; }

void LocalGameServices::signIn(SignInKind kind, SignedIn done) {
    const bool accepted = kind == SignInKind::Interactive || !options_.declineAutomaticSignIn;
    post_([this, accepted, done = std::move(done)] {
        if (accepted) {
            signedIn_ = true;
            Guarded("keep the sign-in", [this] { storeSignIn(true); });
        }
        if (debugLog_) engine::log().info("game services: sign-in {}", accepted ? "succeeded" : "declined");
        if (done) done(accepted);
    });
}

void LocalGameServices::storeSignIn(bool signedIn) {
    SqliteStatement upsert(connection_,
                           "INSERT INTO account(id, signed_in) VALUES (1, ?1) "
                           "ON CONFLICT(id) DO UPDATE SET signed_in = excluded.signed_in");
    StatementScope scope(upsert);
    upsert.bindInt64(1, signedIn ? 1 : 0);
    upsert.step();
}

void LocalGameServices::reportProgress(std::string_view achievement, double percent) {
    // Below 0 means nothing; a report that is not a number is no report.
    if (!signedIn_ || !(percent >= 0.0) || !improves(achievement, percent)) {
        return;
    }
    Guarded("report an achievement", [&] { improveAchievement(achievement, percent); });
}

void LocalGameServices::improveAchievement(std::string_view achievement, double percent) {
    WriteTransaction transaction(connection_, begin_, commit_);
    double kept = 0.0;
    {
        StatementScope scope(selectPercent_);
        selectPercent_.bindText(1, achievement);
        const bool stored = selectPercent_.step();
        const double storedPercent = stored ? selectPercent_.columnDouble(0) : 0.0;
        kept = keptAchievementPercent(stored, storedPercent, percent);
        if (kept < 0.0) {
            percents_[std::string(achievement)] = storedPercent;
            return;
        }
    }
    {
        StatementScope scope(upsertPercent_);
        upsertPercent_.bindText(1, achievement);
        upsertPercent_.bindDouble(2, kept);
        upsertPercent_.bindInt64(3, isAchievementUnlocked(kept) ? 1 : 0);
        upsertPercent_.step();
    }
    transaction.commit();
    percents_[std::string(achievement)] = kept;
}

void LocalGameServices::reportScore(std::string_view leaderboard, std::int64_t score, Posted done) {
    bool posted = false;
    if (signedIn_) {
        posted = !improvesScore(leaderboard, score) ||
                 Guarded("post a score", [&] { improveScore(leaderboard, score); });
    }
    post_([posted, done = std::move(done)] {
        if (done) done(posted);
    });
}

bool LocalGameServices::improveScore(std::string_view leaderboard, std::int64_t score) {
    WriteTransaction transaction(connection_, begin_, commit_);
    {
        StatementScope scope(selectScore_);
        selectScore_.bindText(1, leaderboard);
        if (selectScore_.step() && selectScore_.columnInt64(0) >= score) {
            scores_[std::string(leaderboard)] = selectScore_.columnInt64(0);
            return false;
        }
    }
    const std::string postedAt = UtcDateTimeText();
    {
        StatementScope scope(upsertScore_);
        upsertScore_.bindText(1, leaderboard);
        upsertScore_.bindInt64(2, score);
        upsertScore_.bindText(3, postedAt);
        upsertScore_.step();
    }
    transaction.commit();
    scores_[std::string(leaderboard)] = score;
    return true;
}

void LocalGameServices::loadAchievements(AchievementsLoaded done) {
    answer<std::vector<AchievementState>>("read the achievements", std::move(done), [this](auto& states) {
        SqliteStatement select(connection_, "SELECT id, percent, unlocked FROM achievements ORDER BY id");
        StatementScope scope(select);
        while (select.step()) {
            states.push_back({std::string(select.columnText(0)), true, select.columnInt64(2) != 0,
                              select.columnDouble(1)});
        }
    });
}

void LocalGameServices::loadLeaderboards(LeaderboardsLoaded done) {
    answer<std::vector<LeaderboardBest>>("read the leaderboards", std::move(done), [this](auto& boards) {
        SqliteStatement select(connection_, "SELECT id, score, posted_at FROM leaderboards ORDER BY id");
        StatementScope scope(select);
        while (select.step()) {
            boards.push_back({std::string(select.columnText(0)),
                              select.columnInt64(1),
                              std::string(select.columnText(2)),
                              std::nullopt,
                              {}});
        }
    });
}

SavedGameMetadata LocalGameServices::slotMetadata(std::string_view name) {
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

void LocalGameServices::openSavedGame(std::string_view name, Opened done) {
    answer<SavedGameMetadata>("open a saved game", std::move(done),
                              [this, name](auto& metadata) { metadata = slotMetadata(name); });
}

// A slot nothing was committed to reads as no bytes, successfully.
void LocalGameServices::readSavedGame(const SavedGameMetadata& slot, Read done) {
    answer<std::vector<std::uint8_t>>("read a saved game", std::move(done), [this, &slot](auto& bytes) {
        SqliteStatement select(connection_, "SELECT data FROM saved_games WHERE name = ?1");
        StatementScope scope(select);
        select.bindText(1, slot.name);
        if (select.step()) {
            auto blob = select.columnBlob(0);
            bytes.assign(blob.begin(), blob.end());
        }
    });
}

void LocalGameServices::commitSavedGame(const SavedGameMetadata& slot, const SavedGameUpdate& update,
                                        std::span<const std::uint8_t> bytes, Committed done) {
    answer<SavedGameMetadata>("commit a saved game", std::move(done),
                              [&](auto& stored) { stored = commitResolved(slot, update, bytes); });
}

SavedGameMetadata LocalGameServices::commitResolved(const SavedGameMetadata& slot,
                                                    const SavedGameUpdate& update,
                                                    std::span<const std::uint8_t> bytes) {
    WriteTransaction transaction(connection_, begin_, commit_);
    SavedGameMetadata current = slotMetadata(slot.name);
    if (!commitReplacesSlot({current.version, current.playedTimeMs}, slot.version, update.playedTimeMs)) {
        if (debugLog_) engine::log().info("game services: \"{}\" kept the longer-played version", slot.name);
        return current;
    }
    SqliteStatement upsert(
        connection_,
        "INSERT INTO saved_games(name, data, played_time_ms, description, version) "
        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(name) DO UPDATE SET data = excluded.data, "
        "played_time_ms = excluded.played_time_ms, description = excluded.description, "
        "version = excluded.version");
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
