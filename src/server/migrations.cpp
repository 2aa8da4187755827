/*
 * Brings a PostgreSQL schema up to date from a list of numbered SQL steps built into the program.
 * The table schema_migrations records the steps already run; it is created first, because each
 * step looks itself up there. Every transaction here begins by taking the same advisory lock,
 * which PostgreSQL releases when the transaction ends, so servers starting together take turns.
 */
#include "server/migrations.h"

#include <spdlog/spdlog.h>

#include <array>

namespace server {

namespace {

// The number is the step's identity in schema_migrations, so a reused one would be skipped as
// already applied. Steps run in array order, not sorted by number.
struct Migration {
    int number;
    const char* sql;
};

// Append only: a step that ran on a live database is never edited.
constexpr std::array kMigrations{
    Migration{1, R"sql(
CREATE TABLE accounts (
    id bigserial PRIMARY KEY,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE tokens (
    id bigserial PRIMARY KEY,
    account_id bigint NOT NULL REFERENCES accounts(id),
    secret_digest bytea NOT NULL CHECK (length(secret_digest) = 32),
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX tokens_by_account ON tokens(account_id);
CREATE TABLE link_codes (
    code_digest bytea PRIMARY KEY CHECK (length(code_digest) = 32),
    account_id bigint NOT NULL REFERENCES accounts(id),
    expires_at timestamptz NOT NULL,
    used_at timestamptz
);
CREATE TABLE achievements (
    account_id bigint NOT NULL REFERENCES accounts(id),
    achievement text NOT NULL,
    percent double precision NOT NULL,
    updated_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (account_id, achievement)
);
CREATE TABLE scores (
    board text NOT NULL,
    account_id bigint NOT NULL REFERENCES accounts(id),
    score bigint NOT NULL,
    posted_at timestamptz NOT NULL,
    PRIMARY KEY (board, account_id)
);
CREATE INDEX scores_by_rank ON scores(board, score DESC, posted_at, account_id);
CREATE TABLE saved_games (
    account_id bigint NOT NULL REFERENCES accounts(id),
    name text NOT NULL,
    version bigint NOT NULL,
    played_time_ms bigint NOT NULL,
    description text NOT NULL,
    data bytea NOT NULL CHECK (length(data) = 1392),
    updated_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (account_id, name)
);
CREATE TABLE delivered_reports (
    account_id bigint NOT NULL REFERENCES accounts(id),
    report_id text NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (account_id, report_id)
);
)sql"},
};

// Any number that no other program on the database uses for its advisory locks.
constexpr long long kMigrationLock = 0x63617462616c6cLL;

// IF NOT EXISTS alone does not keep two sessions creating the table at once from colliding, hence
// the lock here too.
void createMigrationTable(pqxx::connection& connection) {
    pqxx::work work(connection);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    work.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations (number integer PRIMARY KEY, "
        "applied_at timestamptz NOT NULL DEFAULT now())");
    work.commit();
}

bool apply(pqxx::connection& connection, const Migration& migration) {
    pqxx::work work(connection);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    // Asked only once the lock is held, so a server that waited sees the step the other one
    // committed. Returning without a commit rolls back and frees the lock.
    if (!work.exec_params("SELECT 1 FROM schema_migrations WHERE number = $1", migration.number).empty())
        return false;
    // Sent without parameters because a parameterised call takes a single statement and a step
    // holds several.
    work.exec(migration.sql);
    // Recorded in the step's own transaction: if either fails, neither the schema change nor the
    // record stays.
    work.exec_params("INSERT INTO schema_migrations (number) VALUES ($1)", migration.number);
    work.commit();
    return true;
}

}  // namespace

// A failing step throws out of the loop; the steps before it stay committed, and the next start
// resumes at the failed one.
int runMigrations(pqxx::connection& connection) {
    createMigrationTable(connection);
    int applied = 0;
    for (const auto& migration : kMigrations) {
        if (!apply(connection, migration)) continue;
        spdlog::info("schema migration {} applied", migration.number);
        ++applied;
    }
    return applied;
}

}  // namespace server
