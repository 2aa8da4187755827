/*
 * Decides which key belongs to a data folder and whether it opens what the database holds.
 * inspectStore loads the check value and the sealed values into memory, then takes one of two
 * paths: without a check a new key is staged, with one the existing key file is read and tried on
 * each value. unlockStore turns any damage found into an error. writeKeyCheck and replaceKeyCheck
 * store the check that later inspections look for.
 */
#include "platform/store_key.h"

#include <sys/stat.h>

#include <array>
#include <optional>

#include "platform/data_folder.h"
#include "platform/key_file.h"
#include "platform/sqlite_statement.h"
#include "platform/store_error.h"
#include "platform/value_seal.h"

namespace platform {

namespace {

constexpr std::string_view kCheckName = "key_check";
constexpr std::array<unsigned char, 16> kCheckPlain = {'c', 'a', 't', 'b', 'a', 'l', 'l', ' ',
                                                       'k', 'e', 'y', ' ', 'c', 'h', 'e', 'k'};
constexpr std::size_t kShownKeys = 4;

struct StoredValue {
    std::string key;
    std::optional<std::vector<unsigned char>> sealed;  // none when not a blob
};

// Everything the database holds that decides whether a key opens it.
struct DatabaseContents {
    bool present = false;
    std::optional<std::vector<unsigned char>> check;
    std::vector<StoredValue> values;
};

// Asked before a table is read, because preparing a SELECT on a missing table fails; this way a
// missing table counts as holding nothing.
bool hasTable(SqliteConnection& connection, std::string_view table) {
    SqliteStatement statement(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    StatementScope scope(statement);
    statement.bindText(1, table);
    return statement.step();
}

std::vector<StoredValue> storedValues(SqliteConnection& connection) {
    std::vector<StoredValue> values;
    if (!hasTable(connection, "secure")) return values;
    SqliteStatement statement(connection, "SELECT key, value FROM secure ORDER BY key");
    StatementScope scope(statement);
    while (statement.step()) {
        StoredValue value{std::string(statement.columnText(0)), std::nullopt};
        // A value of another type keeps its key but gets no bytes, so inspectStore lists it as
        // damaged and it is not silently dropped.
        if (statement.columnType(1) == SQLITE_BLOB) {
            auto blob = statement.columnBlob(1);
            // Copied because the blob belongs to the current row and is gone after the next step.
            value.sealed.emplace(blob.begin(), blob.end());
        }
        values.push_back(std::move(value));
    }
    return values;
}

// A missing table and a missing row both mean no check. A row with an empty value still counts as
// a check, one that cannot open, so it leads to the damage path and not to a new key.
std::optional<std::vector<unsigned char>> storedCheck(SqliteConnection& connection) {
    if (!hasTable(connection, "meta")) return std::nullopt;
    SqliteStatement statement(connection, "SELECT value FROM meta WHERE name = ?1");
    StatementScope scope(statement);
    statement.bindText(1, kCheckName);
    if (!statement.step()) return std::nullopt;
    auto blob = statement.columnBlob(0);
    return std::vector<unsigned char>(blob.begin(), blob.end());
}

// Links are not followed, so a link whose target is gone still counts as present.
bool isPresent(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type() != std::filesystem::file_type::not_found;
}

// lstat looks at a link itself, which fails the regular-file test, so only a real file of size 0
// passes. A file that cannot be examined gives false.
bool isEmptyFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

// Read-only, and without a checkpoint on close: a refused database keeps every
// byte, its write-ahead log included. Without a log there is nothing to read
// beyond the file itself, so it is opened immutable, which keeps SQLite from
// leaving an empty log and index beside it.
DatabaseContents readDatabase(const std::filesystem::path& database) {
    DatabaseContents contents;
    if (!isPresent(database)) return contents;
    contents.present = true;
    auto log = database;
    log += "-wal";
    SqliteConnection connection(database, SQLITE_OPEN_READONLY, isPresent(log) ? "" : "immutable=1");
    sqlite3_db_config(connection.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    contents.check = storedCheck(connection);
    contents.values = storedValues(connection);
    // inspectStore takes a missing check for a fresh store, so this case must stop here: a new key
    // could not open the values already sealed.
    if (!contents.check && !contents.values.empty()) {
        throw StoreError(database.string() +
                         ": damaged preference database: sealed values without a key check");
    }
    return contents;
}

// The value must both open and match the fixed text. The 16-byte buffer also turns away a check of
// any other plaintext length.
bool checkOpens(const SecretKey& key, const std::vector<unsigned char>& check) {
    std::array<unsigned char, kCheckPlain.size()> plain{};
    return openSealedValue(key, kCheckName, check, plain) && plain == kCheckPlain;
}

// A folder whose database holds no progress: a first start, or one that was
// cut short before its database was committed.
SecretKey keyForFreshStore(const std::filesystem::path& folder, const DatabaseContents& contents) {
    auto keyFile = keyFilePath(folder);
    // Older versions could leave an empty key file when the first start was
    // killed; with no progress beside it, nothing is lost by replacing it.
    if (isEmptyFile(keyFile)) std::filesystem::remove(keyFile);
    // Tested after the removal above, so an empty key file is already gone and whatever is found
    // here must not be replaced by a new key.
    if (isPresent(keyFile)) {
        auto database = databasePath(folder);
        throw StoreError(database.string() + (contents.present ? " is empty" : " is missing") +
                         ", but this folder held progress (its key file is still there); to start over, "
                         "move " +
                         folder.string() + " aside");
    }
    return stageKeyFile(keyFile);
}

// The published key file wins and the staged one is the fallback. No key is made here, since a new
// one could not open the existing values.
SecretKey keyForStoredProgress(const std::filesystem::path& folder) {
    auto keyFile = keyFilePath(folder);
    if (isPresent(keyFile)) return readKeyFile(keyFile);
    // A first start cut short after its database was committed.
    if (isPresent(stagedKeyFilePath(keyFile))) return readKeyFile(stagedKeyFilePath(keyFile));
    throw StoreError(keyFile.string() + ": key file is missing, and the values in " +
                     databasePath(folder).string() + " cannot be opened without it");
}

std::string printable(const std::string& key) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (unsigned char c : key) {
        // Quotes and backslashes are escaped too, because describeKeys puts names in quotes. The
        // unsigned type lets bytes from 0x80 up pass, so UTF-8 names stay readable. A newline,
        // 0x0a, gives digits 0 and 10 and is shown as \x0a.
        if (c >= 0x20 && c != 0x7f && c != '"' && c != '\\') {
            shown += static_cast<char>(c);
            continue;
        }
        shown += "\\x";
        shown += kHex[c >> 4];
        shown += kHex[c & 0xF];
    }
    return shown;
}

}  // namespace

bool storedValueOpens(const SecretKey& key, std::string_view name, std::span<const unsigned char> sealed) {
    std::array<unsigned char, sizeof(int64_t)> plain{};
    for (std::size_t width : {sizeof(int32_t), sizeof(int64_t)}) {
        // The overhead is 24 + 16 = 40 bytes, so only sealed sizes of 44 and 48 are tried. The
        // buffer is cut to the same width because openSealedValue compares the lengths again.
        if (sealed.size() == width + kSealOverhead &&
            openSealedValue(key, name, sealed, std::span(plain).first(width))) {
            return true;
        }
    }
    return false;
}

std::string describeKeys(const std::vector<std::string>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size() && i < kShownKeys; ++i) {
        if (i > 0) text += ", ";
        // The name is cut to 40 bytes before escaping; as one byte becomes at most four
        // characters, at most 160 stand between the quotes.
        text += "\"" + printable(keys[i].substr(0, 40)) + "\"";
    }
    // With six keys, four are named and the text ends in " and 2 more".
    if (keys.size() > kShownKeys) text += " and " + std::to_string(keys.size() - kShownKeys) + " more";
    return text;
}

StoreInspection inspectStore(const std::filesystem::path& folder) {
    auto database = databasePath(folder);
    auto contents = readDatabase(database);
    // readDatabase has already refused values without a check, so there are none to test here and
    // the list of damaged values is rightly empty.
    if (!contents.check) return {keyForFreshStore(folder, contents), {}, false};

    StoreInspection inspection{keyForStoredProgress(folder), {}, false};
    std::size_t opened = 0;
    for (const auto& value : contents.values) {
        // The value's own key serves as the associated data, so a blob copied from another row
        // counts as damaged.
        if (value.sealed && storedValueOpens(inspection.key, value.key, *value.sealed)) {
            ++opened;
        } else {
            inspection.damagedValues.push_back(value.key);
        }
    }
    // A key that opens the check is the right one, even if every stored value fails; those
    // failures are already listed.
    if (checkOpens(inspection.key, *contents.check)) return inspection;
    // The check alone failing means the check was damaged; nothing opening
    // means the key is not this database's.
    if (opened == 0) {
        throw StoreError(keyFilePath(folder).string() + ": this key does not open " + database.string() +
                         " (the key file was replaced, or the database belongs to another installation)");
    }
    inspection.keyCheckDamaged = true;
    return inspection;
}

SecretKey unlockStore(const std::filesystem::path& folder) {
    auto inspection = inspectStore(folder);
    if (!inspection.damaged()) return std::move(inspection.key);
    auto database = databasePath(folder).string();
    std::string what = inspection.keyCheckDamaged
                           ? "its key check value does not open"
                           : "the stored " + describeKeys(inspection.damagedValues) + " cannot be opened";
    // With damaged values alone they are named above; when the check is damaged too, the message
    // starts with the check and the names are added here.
    if (inspection.keyCheckDamaged && !inspection.damagedValues.empty()) {
        what += ", nor do " + describeKeys(inspection.damagedValues);
    }
    throw StoreError(database + ": damaged preference database: " + what +
                     "; `catball profile repair` copies the folder aside and resets only what is damaged");
}

void writeKeyCheck(SqliteConnection& connection, const SecretKey& key) {
    std::array<unsigned char, kCheckPlain.size() + kSealOverhead> sealed{};
    sealValue(key, kCheckName, kCheckPlain, sealed);
    // An existing check is left as it is, so calling this again, even with another key, does not
    // change what later opens are tested against.
    SqliteStatement insert(connection,
                           "INSERT INTO meta(name, value) VALUES (?1, ?2) ON CONFLICT(name) DO NOTHING");
    StatementScope scope(insert);
    insert.bindText(1, kCheckName);
    insert.bindBlob(2, sealed);
    insert.step();
}

// The old row must go first, because writeKeyCheck leaves an existing one alone. Call this inside
// a transaction: a stop between the two steps would otherwise leave values without a check, which
// readDatabase refuses.
void replaceKeyCheck(SqliteConnection& connection, const SecretKey& key) {
    {
        SqliteStatement remove(connection, "DELETE FROM meta WHERE name = ?1");
        StatementScope scope(remove);
        remove.bindText(1, kCheckName);
        remove.step();
    }
    writeKeyCheck(connection, key);
}

}  // namespace platform
