/*
 * Keeps undelivered reports and one sealed token in a SQLite database. A report enters through
 * append, which stamps it with a random id, and is read by oldest in insertion order. Reading does
 * not take it out: it stays until remove gets its sequence, so a delivery cut off before that is
 * offered again with the same id. The token sits in a single row that storeToken overwrites, and
 * it opens only under the key and place string it was sealed with.
 */
#include "platform/report_outbox.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "platform/sqlite_statement.h"
#include "platform/value_seal.h"

namespace platform {

namespace {

// AUTOINCREMENT keeps SQLite from reusing the sequence of a deleted row, so a late remove cannot
// hit a newer report. The CHECK on id holds the account table to one row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS outbox(sequence INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL, "
    "body TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS account(id INTEGER PRIMARY KEY CHECK (id = 1), sealed_token BLOB NOT NULL);";

// Binds the sealed token to its place, so a sealed value copied elsewhere does not open as it.
constexpr std::string_view kTokenPlace = "services.token";

SqliteConnection openOutbox(const std::filesystem::path& folder) {
    SqliteConnection connection(folder / "services.db", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    useWriteAheadLog(connection);
    connection.execute(kSchema);
    return connection;
}

// The 16 random bytes become 32 hex digits; the 33rd char holds the terminating zero.
std::string freshReportId() {
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[33];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

}  // namespace

ReportOutbox::ReportOutbox(const std::filesystem::path& folder, SecretKey key)
    : connection_(openOutbox(folder)), key_(std::move(key)) {}

void ReportOutbox::append(const std::string& path, const std::string& body) {
    // Malformed JSON throws here, before anything is stored. A "reportId" already in the body is
    // overwritten below.
    auto report = nlohmann::json::parse(body);
    report["reportId"] = freshReportId();
    // Bound values are not copied: the text must outlive the step.
    const std::string text = report.dump();
    SqliteStatement insert(connection_, "INSERT INTO outbox(path, body) VALUES (?1, ?2)");
    insert.bindText(1, path);
    insert.bindText(2, text);
    insert.step();
}

std::vector<ReportOutbox::Report> ReportOutbox::oldest(int count) {
    SqliteStatement select(connection_, "SELECT sequence, path, body FROM outbox ORDER BY sequence LIMIT ?1");
    select.bindInt64(1, count);
    std::vector<Report> reports;
    // The text is copied into strings because SQLite's column memory lasts only until the next
    // step.
    while (select.step())
        reports.push_back(
            {select.columnInt64(0), std::string(select.columnText(1)), std::string(select.columnText(2))});
    return reports;
}

void ReportOutbox::remove(std::int64_t sequence) {
    SqliteStatement erase(connection_, "DELETE FROM outbox WHERE sequence = ?1");
    erase.bindInt64(1, sequence);
    erase.step();
}

void ReportOutbox::remove(std::span<const std::int64_t> sequences) {
    if (sequences.empty()) return;
    // Takes the write lock up front. A failure here is outside the try block, as there is no
    // transaction to roll back yet.
    connection_.execute("BEGIN IMMEDIATE");
    try {
        for (const auto sequence : sequences) remove(sequence);
        connection_.execute("COMMIT");
    } catch (...) {
        // A commit that failed on a full disk leaves its transaction open.
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The rollback's own result is ignored, so the caller gets the error that stopped the
        // removal.
        throw;
    }
}

// No row, a blob too short and a blob that does not open all read as no token.
std::optional<std::string> ReportOutbox::token() {
    SqliteStatement select(connection_, "SELECT sealed_token FROM account WHERE id = 1");
    if (!select.step()) return std::nullopt;
    const auto sealed = select.columnBlob(0);
    // A blob of exactly kSealOverhead bytes would hold an empty token, which counts as none too.
    if (sealed.size() <= kSealOverhead) return std::nullopt;
    std::string token(sealed.size() - kSealOverhead, '\0');
    const std::span<unsigned char> plain(reinterpret_cast<unsigned char*>(token.data()), token.size());
    if (!openSealedValue(key_, kTokenPlace, sealed, plain)) return std::nullopt;
    return token;
}

void ReportOutbox::storeToken(const std::string& token) {
    std::vector<unsigned char> sealed(token.size() + kSealOverhead);
    sealValue(key_, kTokenPlace, {reinterpret_cast<const unsigned char*>(token.data()), token.size()},
              sealed);
    SqliteStatement upsert(connection_,
                           "INSERT INTO account(id, sealed_token) VALUES (1, ?1) "
                           "ON CONFLICT(id) DO UPDATE SET sealed_token = excluded.sealed_token");
    upsert.bindBlob(1, sealed);
    upsert.step();
}

void ReportOutbox::forgetToken() { connection_.execute("DELETE FROM account"); }

}  // namespace platform
