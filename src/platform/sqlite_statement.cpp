/*
 * Wraps one prepared SQLite statement: parameters are bound by position from 1, step runs it,
 * columns are read by position from 0, and reset makes it ready for new bindings. Failures to
 * prepare, bind or step go to the connection's fail, while reset and the column readers report
 * nothing.
 */
#include "platform/sqlite_statement.h"

namespace platform {

namespace {

// SQLite binds a null pointer as NULL, which would turn an empty key into no key.
const char* nonNull(std::string_view text) { return text.data() ? text.data() : ""; }

// A null pointer is replaced by the address of a static byte, so an empty blob is stored as empty
// and not as NULL; with size 0 the byte is not read.
const void* nonNull(std::span<const unsigned char> bytes) {
    static const unsigned char kNothing = 0;
    return bytes.data() ? bytes.data() : &kNothing;
}

}  // namespace

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql) : connection_(connection) {
    if (sqlite3_prepare_v3(connection.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) !=
        SQLITE_OK) {
        connection.fail("cannot read the database");
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bindText(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, nonNull(text), static_cast<int>(text.size()), SQLITE_STATIC) !=
        SQLITE_OK) {
        connection_.fail("cannot bind a key");
    }
}

void SqliteStatement::bindBlob(int index, std::span<const unsigned char> bytes) {
    if (sqlite3_bind_blob(statement_, index, nonNull(bytes), static_cast<int>(bytes.size()), SQLITE_STATIC) !=
        SQLITE_OK) {
        connection_.fail("cannot bind a value");
    }
}

void SqliteStatement::bindDouble(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) connection_.fail("cannot bind a value");
}

void SqliteStatement::bindInt64(int index, int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) connection_.fail("cannot bind a value");
}

bool SqliteStatement::step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // No value is returned after this call, so fail has to leave by throwing.
    connection_.fail("database access failed");
}

void SqliteStatement::reset() {
    // The result is ignored because it only repeats the error of the last step. Clearing the
    // bindings then drops the pointers to the caller's uncopied text and blobs.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(statement_, column); }

// The span points into SQLite's memory and lasts only until the next step or reset, so a caller
// copies what it keeps.
std::span<const unsigned char> SqliteStatement::columnBlob(int column) const {
    auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
    auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
    return {data, size};
}

std::string_view SqliteStatement::columnText(int column) const {
    auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!data) return {};
    // The length is asked for after the text, since fetching the text may convert the value to
    // UTF-8 and change its size.
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(statement_, column); }

int64_t SqliteStatement::columnInt64(int column) const { return sqlite3_column_int64(statement_, column); }

}  // namespace platform
