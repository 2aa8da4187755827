/*
 * Decides whether a folder's preference database can be used and with which key. inspectStore
 * reads the database into plain memory, closes it, and only then looks for the key file and tries
 * the key on each value and on the key check. refuseDamage turns what was found into one error,
 * and unlockStore runs both before it touches the key file, so a refused folder stays unchanged.
 * createStoreTables and listStoredKeys are the writing side and need a writable connection.
 */
#include "platform/store_key.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <set>

#include "platform/data_folder.h"
#include "platform/key_file.h"
#include "platform/sqlite_statement.h"
#include "platform/store_error.h"
#include "platform/store_key_list.h"
#include "platform/value_seal.h"

namespace platform {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS secure(key TEXT PRIMARY KEY, value BLOB NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS engine(key TEXT PRIMARY KEY, value REAL) WITHOUT ROWID;";
constexpr std::size_t kShownKeys = 4;

// One row of the secure table, copied out so that it outlives the statement and the connection.
struct StoredValue {
    std::string key;
    std::optional<std::vector<unsigned char>> sealed;  // none when not a blob
};

// Everything the database holds that decides whether a key opens it.
struct DatabaseContents {
    // The defaults describe a folder without a database file. A file that exists but has no key
    // check differs from that only in present, and inspectFreshStore words its error by it.
    bool present = false;
    bool valuesTable = false;
    std::optional<std::vector<unsigned char>> check;
    std::vector<StoredValue> values;
};

// Asks the schema first, because preparing a SELECT on a table that does not exist is an error in
// SQLite, while here a missing table is a finding to report.
bool hasTable(SqliteConnection& connection, std::string_view table) {
    SqliteStatement statement(connection, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    StatementScope scope(statement);
    statement.bindText(1, table);
    return statement.step();
}

std::vector<StoredValue> storedValues(SqliteConnection& connection) {
    std::vector<StoredValue> values;
    SqliteStatement statement(connection, "SELECT key, value FROM secure ORDER BY key");
    StatementScope scope(statement);
    while (statement.step()) {
        StoredValue value{std::string(statement.columnText(0)), std::nullopt};
        // A value of another type keeps its key but gets no bytes, so openValues lists it as
        // damaged instead of losing sight of it.
        if (statement.columnType(1) == SQLITE_BLOB) {
            auto blob = statement.columnBlob(1);
            value.sealed.emplace(blob.begin(), blob.end());
        }
        values.push_back(std::move(value));
    }
    return values;
}

std::optional<std::vector<unsigned char>> storedCheck(SqliteConnection& connection) {
    if (!hasTable(connection, "meta")) return std::nullopt;
    SqliteStatement statement(connection, "SELECT value FROM meta WHERE name = 'key_check'");
    StatementScope scope(statement);
    if (!statement.step()) return std::nullopt;
    auto blob = statement.columnBlob(0);
    // The bytes are copied before the scope resets the statement, which would end the life of the
    // column's memory.
    return std::vector<unsigned char>(blob.begin(), blob.end());
}

// Does not follow links, so a link whose target is gone still counts as present and is not
// mistaken for a fresh folder.
bool isPresent(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type() != std::filesystem::file_type::not_found;
}

// False for a link, a folder or a file that cannot be examined. Since unlockStore deletes what
// passes this test, only a regular file of zero bytes may pass.
bool isEmptyFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    auto named = path;
    // Appends to the file name itself, where the / operator would add a new path component.
    named += suffix;
    return named;
}

// The database and its write-ahead log copied to a private folder, where
// SQLite may make and write the log's index.
class PrivateCopy {
  public:
    explicit PrivateCopy(const std::filesystem::path& database) {
        auto pattern = (std::filesystem::temp_directory_path() / "catball-read-XXXXXX").string();
        // mkdtemp replaces the X's in pattern with the name it chose and creates the folder for
        // this user only.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw StoreError(database.string() +
                             ": cannot read the database's log: cannot make a private copy in " +
                             std::filesystem::temp_directory_path().string() + ": " + systemErrorText(errno));
        }
        folder_ = pattern;
        try {
            std::filesystem::copy_file(database, folder_ / "catball.db");
            // SQLite finds a log by name, the database's own plus "-wal", so the two copies must
            // keep matching names.
            std::filesystem::copy_file(withSuffix(database, "-wal"), folder_ / "catball.db-wal");
        } catch (const std::filesystem::filesystem_error& error) {
            // The destructor does not run for a constructor that throws, so a half-made copy is
            // removed here.
            std::filesystem::remove_all(folder_);
            throw StoreError(database.string() +
                             ": cannot read the database's log: cannot make a private copy in " +
                             folder_.parent_path().string() + ": " + systemErrorText(error.code().value()));
        }
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy() {
        // The error_code overload keeps a failed cleanup from throwing out of a destructor; what
        // cannot be removed stays in the temporary folder.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path database() const { return folder_ / "catball.db"; }

  private:
    std::filesystem::path folder_;
};

DatabaseContents readOpenDatabase(SqliteConnection& connection, const std::filesystem::path& shownName) {
    // Careful: no checkpoint on close, which would write the log into the file.
    sqlite3_db_config(connection.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    DatabaseContents contents;
    contents.present = true;
    contents.check = storedCheck(connection);
    contents.valuesTable = hasTable(connection, "secure");
    if (contents.valuesTable) contents.values = storedValues(connection);
    // inspectStore takes a missing key check to mean that no progress was stored. Sealed values
    // without one must stop here, or they would pass for a first start and be given a new key.
    if (!contents.check && !contents.values.empty()) {
        throw StoreError(shownName.string() +
                         ": damaged preference database: sealed values without a key check");
    }
    return contents;
}

// Read-only, writing not a byte: without a log the file alone is read, opened
// immutable, which keeps SQLite from leaving an empty log and index beside it.
// A log is there after a crash only; the index beside it cannot be trusted
// then, and SQLite would rebuild it in place, so the database and its log are
// read from a private copy, where SQLite recovers them as the game's own start
// would.
DatabaseContents readDatabase(const std::filesystem::path& database) {
    if (!isPresent(database)) return {};
    if (!isPresent(withSuffix(database, "-wal"))) {
        SqliteConnection connection(database, SQLITE_OPEN_READONLY, "immutable=1");
        return readOpenDatabase(connection, database);
    }
    // Declared outside the try block so that the connection closes before the folder is deleted,
    // and so that the handler can still ask for the copy's path.
    PrivateCopy copy(database);
    try {
        SqliteConnection connection(copy.database(), SQLITE_OPEN_READONLY);
        return readOpenDatabase(connection, database);
    } catch (const StoreError& error) {
        // The private copy's name means nothing to the player.
        std::string said = error.what();
        const auto copied = copy.database().string();
        // Only a leading path is swapped. Messages from readOpenDatabase that already carry the
        // real name pass through unchanged.
        if (said.starts_with(copied)) said.replace(0, copied.size(), database.string());
        throw StoreError(said);
    }
}

// Any one trace is enough: the database file, the key file, its staged form, or the ".part" file
// beside the staged one.
bool anyFirstStartLeftovers(const std::filesystem::path& folder, const DatabaseContents& contents) {
    const auto keyFile = keyFilePath(folder);
    return contents.present || isPresent(keyFile) || isPresent(stagedKeyFilePath(keyFile)) ||
           isPresent(withSuffix(stagedKeyFilePath(keyFile), ".part"));
}

// A folder whose database holds no progress: a first start, or one that was
// cut short before its database was committed.
StoreInspection inspectFreshStore(const std::filesystem::path& folder, const DatabaseContents& contents) {
    auto keyFile = keyFilePath(folder);
    // Older versions could leave an empty key file when the first start was
    // killed; with no progress beside it, nothing is lost by replacing it.
    if (isPresent(keyFile) && !isEmptyFile(keyFile)) {
        auto database = databasePath(folder);
        throw StoreError(database.string() + (contents.present ? " is empty" : " is missing") +
                         ", but this folder held progress (its key file is still there); to start over, "
                         "move " +
                         folder.string() + " aside");
    }
    StoreInspection inspection;
    inspection.progress = anyFirstStartLeftovers(folder, contents) ? StoreInspection::Progress::Unfinished
                                                                   : StoreInspection::Progress::None;
    return inspection;
}

// The final key file wins; the staged one is read only when the final one is absent. A final file
// that is present but unreadable is therefore an error, not a reason to fall back.
SecretKey keyForStoredProgress(const std::filesystem::path& folder) {
    auto keyFile = keyFilePath(folder);
    if (isPresent(keyFile)) return readKeyFile(keyFile);
    // A first start cut short after its database was committed.
    if (isPresent(stagedKeyFilePath(keyFile))) return readKeyFile(stagedKeyFilePath(keyFile));
    throw StoreError(keyFile.string() + ": key file is missing, and the values in " +
                     databasePath(folder).string() + " cannot be opened without it");
}

// Quotes and backslashes are escaped too, so a name cannot imitate the quoting that describeKeys
// puts around it. A newline becomes \x0a, and a two-byte UTF-8 letter becomes two escapes. The
// unsigned loop variable keeps the shifted table index within 0 to 15.
std::string printable(const std::string& key) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (unsigned char c : key) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            shown += static_cast<char>(c);
            continue;
        }
        shown += "\\x";
        shown += kHex[c >> 4];
        shown += kHex[c & 0xF];
    }
    return shown;
}

// Damaged keys count as present, so no key is reported as both damaged and missing. With a, b and
// c listed, a and d opening and b damaged, c is missing and d is unlisted. std::set supplies the
// sorted input that set_difference needs.
void compareWithList(StoreInspection& inspection, const std::vector<std::string>& listed,
                     const std::set<std::string>& opened) {
    std::set<std::string> present;
    for (const auto& value : inspection.values) present.insert(value.key);
    for (const auto& key : inspection.damagedValues) present.insert(key);
    const std::set<std::string> wanted(listed.begin(), listed.end());
    std::set_difference(wanted.begin(), wanted.end(), present.begin(), present.end(),
                        std::back_inserter(inspection.missingValues));
    std::set_difference(opened.begin(), opened.end(), wanted.begin(), wanted.end(),
                        std::back_inserter(inspection.unlistedValues));
}

// Each stored row ends up in exactly one of the two lists, and both keep the key order of the
// query. inspection.key must already be set.
void openValues(StoreInspection& inspection, const DatabaseContents& contents) {
    for (const auto& value : contents.values) {
        std::optional<OpenedValue> opened;
        if (value.sealed) opened = openStoredValue(inspection.key, value.key, *value.sealed);
        if (opened) {
            inspection.values.push_back(std::move(*opened));
        } else {
            inspection.damagedValues.push_back(value.key);
        }
    }
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

// Builds one clause per kind of damage. When the key check does not open, compareWithList has not
// run, so the missing and unlisted lists are empty and those clauses drop out.
std::string describeDamage(const StoreInspection& inspection) {
    std::vector<std::string> parts;
    if (inspection.keyCheckDamaged) {
        std::string check = "its key check value does not open";
        if (!inspection.damagedValues.empty()) check += ", nor do " + describeKeys(inspection.damagedValues);
        parts.push_back(check);
    } else if (!inspection.damagedValues.empty()) {
        parts.push_back("the stored " + describeKeys(inspection.damagedValues) + " cannot be opened");
    }
    if (inspection.valuesTableGone) {
        std::string gone = "its table of stored values is gone";
        if (!inspection.missingValues.empty())
            gone += ", and with it " + describeKeys(inspection.missingValues);
        parts.push_back(gone);
    } else if (!inspection.missingValues.empty()) {
        parts.push_back("the stored " + describeKeys(inspection.missingValues) +
                        (inspection.missingValues.size() == 1 ? " is missing" : " are missing"));
    }
    if (!inspection.unlistedValues.empty()) {
        parts.push_back(describeKeys(inspection.unlistedValues) +
                        (inspection.unlistedValues.size() == 1 ? " is" : " are") +
                        " stored without being listed (put back after they were removed)");
    }
    return joined(parts);
}

}  // namespace

std::optional<OpenedValue> openStoredValue(const SecretKey& key, std::string_view name,
                                           std::span<const unsigned char> sealed) {
    std::array<unsigned char, sizeof(int64_t)> plain{};
    for (std::size_t width : {sizeof(int32_t), sizeof(int64_t)}) {
        // The sealed length settles the width before any opening is tried: the overhead plus 4
        // bytes is an int, plus 8 a long, and every other length is rejected.
        if (sealed.size() != width + kSealOverhead ||
            !openSealedValue(key, name, sealed, std::span(plain).first(width))) {
            continue;
        }
        uint64_t bits = 0;
        // The lowest byte comes first, whatever the machine's own order: 01 02 00 00 gives 0x0201,
        // which is 513.
        for (std::size_t i = 0; i < width; ++i) bits |= static_cast<uint64_t>(plain[i]) << (8 * i);
        const bool isLong = width == sizeof(int64_t);
        // An int goes through int32_t so that its sign carries over: FF FF FF FF becomes -1, where
        // widening the raw bits would give 4294967295.
        const int64_t value = isLong
                                  ? static_cast<int64_t>(bits)
                                  : static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(bits)));
        return OpenedValue{std::string(name), value, isLong};
    }
    return std::nullopt;
}

bool storedValueOpens(const SecretKey& key, std::string_view name, std::span<const unsigned char> sealed) {
    return openStoredValue(key, name, sealed).has_value();
}

// Six keys show as four names and "and 2 more"; an empty list gives an empty string. Names are cut
// to 40 bytes before escaping, so no escape is split, though the shown text can be longer than 40
// characters.
std::string describeKeys(const std::vector<std::string>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size() && i < kShownKeys; ++i) {
        if (i > 0) text += ", ";
        text += "\"" + printable(keys[i].substr(0, 40)) + "\"";
    }
    if (keys.size() > kShownKeys) text += " and " + std::to_string(keys.size() - kShownKeys) + " more";
    return text;
}

// The key check decides the path. Without one the folder is treated as fresh; with one a key file
// is required. A check that opens is then compared with the rows if it carries a list, and one
// that does not open is weighed against whether any value did.
StoreInspection inspectStore(const std::filesystem::path& folder) {
    auto database = databasePath(folder);
    auto contents = readDatabase(database);
    if (!contents.check) return inspectFreshStore(folder, contents);

    StoreInspection inspection(keyForStoredProgress(folder));
    inspection.valuesTableGone = !contents.valuesTable;
    openValues(inspection, contents);
    const KeyCheck check = openKeyCheck(inspection.key, *contents.check);
    // With no list to compare against, missing and unlisted keys cannot be known. Values that
    // failed to open and a lost table are still reported.
    if (check.state == KeyCheck::State::Unlisted) return inspection;
    std::set<std::string> opened;
    for (const auto& value : inspection.values) opened.insert(value.key);
    if (check.state == KeyCheck::State::Listed) {
        inspection.listed = true;
        compareWithList(inspection, check.keys, opened);
        return inspection;
    }
    // The check alone failing means the check was damaged; nothing opening
    // means the key is not this database's.
    if (opened.empty()) {
        // Reached also when the table holds no values at all, since nothing then vouches for the
        // key.
        throw StoreError(keyFilePath(folder).string() + ": this key does not open " + database.string() +
                         " (the key file was replaced, or the database belongs to another installation)");
    }
    inspection.keyCheckDamaged = true;
    return inspection;
}

void refuseDamage(const std::filesystem::path& folder, const StoreInspection& inspection) {
    if (!inspection.damaged()) return;
    throw StoreError(databasePath(folder).string() +
                     ": damaged preference database: " + describeDamage(inspection) +
                     "; `catball profile repair` copies the folder aside and resets only what is damaged "
                     "or missing");
}

// Returns the existing key when progress is stored. Otherwise inspectStore has already refused a
// key file with content, so what may still lie there is an empty file, cleared before a new key is
// staged.
SecretKey unlockStore(const std::filesystem::path& folder) {
    auto inspection = inspectStore(folder);
    refuseDamage(folder, inspection);
    if (inspection.progress == StoreInspection::Progress::Stored) return std::move(inspection.key);
    auto keyFile = keyFilePath(folder);
    if (isEmptyFile(keyFile)) std::filesystem::remove(keyFile);
    return stageKeyFile(keyFile);
}

// Can be run on every start: IF NOT EXISTS leaves existing tables and their rows alone.
void createStoreTables(SqliteConnection& connection) { connection.execute(kSchema); }

// A check that is absent, carries no list or does not open is replaced by one made from the rows
// present now. Run it only after refuseDamage has passed, or a lost value would drop out of the
// list and no longer be noticed.
void listStoredKeys(SqliteConnection& connection, const SecretKey& key) {
    const auto check = storedCheck(connection);
    if (check && openKeyCheck(key, *check).state == KeyCheck::State::Listed) return;
    KeyCheckRow(connection).write(key, keysInTable(connection));
}

}  // namespace platform
