/*
 * Repairs a damaged store in place after putting a copy of its folder beside it. repairStore takes
 * the folder lock, inspects, copies, mends and inspects again, and the first inspection's findings
 * drive every change. mend makes those changes in one transaction and ends by writing a key check
 * that matches the rows left in the table. Failures on the way surface as StoreError.
 */
#include "platform/store_repair.h"

#include <sys/stat.h>

#include <array>
#include <ctime>

#include "platform/data_folder.h"
#include "platform/folder_lock.h"
#include "platform/key_file.h"
#include "platform/sqlite_statement.h"
#include "platform/store_error.h"
#include "platform/store_key.h"
#include "platform/store_key_list.h"
#include "platform/value_seal.h"

namespace platform {

namespace {

// Looks at the path itself without following a link, so a link whose target is gone still counts
// as present.
bool isPresent(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type() != std::filesystem::file_type::not_found;
}

// The stamp is in UTC and only as fine as a second, so a name already taken gets -2, then -3,
// until one is free.
std::filesystem::path freeCopyName(const std::filesystem::path& folder) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    auto base = folder.string() + ".before-repair-" + stamp;
    std::filesystem::path name = base;
    for (int n = 2; isPresent(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Everything but the lock and the shared-memory index, which hold nothing of
// their own.
std::filesystem::path copyAside(const std::filesystem::path& folder) {
    auto copy = freeCopyName(folder);
    // mkdir fails on a name that exists, so a folder made since freeCopyName looked is never
    // written into. The mode keeps others out from the start; the umask can only take bits away,
    // and chmod puts the owner's back.
    if (::mkdir(copy.c_str(), 0700) != 0) {
        throw StoreError(copy.string() + ": cannot make the copy of the data folder");
    }
    ::chmod(copy.c_str(), 0700);
    try {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const auto name = entry.path().filename();
            // Subfolders are left out too. The write-ahead log is copied, since it can hold
            // committed changes that have not reached the database file.
            if (!entry.is_regular_file() || entry.path() == lockFilePath(folder) ||
                name.string().ends_with("-shm")) {
                continue;
            }
            std::filesystem::copy_file(entry.path(), copy / name);
            // copy_file carries the source's permissions over, so they are replaced here.
            std::filesystem::permissions(
                copy / name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw StoreError(copy.string() + ": cannot copy the data folder: " + error.code().message());
    }
    return copy;
}

void removeValue(SqliteConnection& connection, const std::string& key) {
    SqliteStatement remove(connection, "DELETE FROM secure WHERE key = ?1");
    StatementScope scope(remove);
    remove.bindText(1, key);
    remove.step();
}

// Stores the four bytes lowest first: 258 becomes 2, 1, 0, 0, and -2 becomes 254, 255, 255, 255.
// The name is also the associated data, so the value opens only under its own key.
void storeInt(SqliteConnection& connection, const SecretKey& key, const std::string& name, int32_t value) {
    std::array<unsigned char, sizeof(int32_t)> plain{};
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * i));
    }
    std::array<unsigned char, sizeof(int32_t) + kSealOverhead> sealed{};
    sealValue(key, name, plain, sealed);
    SqliteStatement upsert(connection,
                           "INSERT INTO secure(key, value) VALUES (?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    StatementScope scope(upsert);
    upsert.bindText(1, name);
    upsert.bindBlob(2, sealed);
    upsert.step();
}

// A value the caller names is set rather than left to its default.
void resetOrSet(SqliteConnection& connection, const StoreInspection& inspection, const RepairValues& instead,
                const std::vector<std::string>& keys, std::vector<std::string>& reset, RepairReport& report) {
    for (const auto& key : keys) {
        if (auto set = instead.find(key); set != instead.end()) {
            storeInt(connection, inspection.key, key, set->second);
            report.setValues[key] = set->second;
            continue;
        }
        // For a missing value the DELETE matches no row and does nothing; the key is then only
        // reported.
        removeValue(connection, key);
        reset.push_back(key);
    }
}

void mend(const std::filesystem::path& folder, const StoreInspection& inspection, const RepairValues& instead,
          RepairReport& report) {
    SqliteConnection connection(databasePath(folder), SQLITE_OPEN_READWRITE);
    useWriteAheadLog(connection);
    // Takes SQLite's write lock at once rather than at the first change. If a later step throws,
    // COMMIT is not reached and the changes are not kept.
    connection.execute("BEGIN IMMEDIATE");
    createStoreTables(connection);
    resetOrSet(connection, inspection, instead, inspection.damagedValues, report.resetValues, report);
    resetOrSet(connection, inspection, instead, inspection.missingValues, report.restoredValues, report);
    for (const auto& key : inspection.unlistedValues) {
        removeValue(connection, key);
        report.removedValues.push_back(key);
    }
    // Has to come after every removal and insertion and before COMMIT, so that the list and the
    // rows it names change together.
    KeyCheckRow(connection).write(inspection.key, keysInTable(connection));
    report.keyCheckReplaced = inspection.keyCheckDamaged;
    connection.execute("COMMIT");
}

}  // namespace

RepairReport repairStore(const std::filesystem::path& folder, const RepairValues& instead) {
    auto database = databasePath(folder);
    auto keyFile = keyFilePath(folder);
    if (!isPresent(database)) throw StoreError(folder.string() + ": holds no progress to repair");
    // Either the key file or its staged copy is enough to go on.
    if (!isPresent(keyFile) && !isPresent(stagedKeyFilePath(keyFile))) {
        throw StoreError(keyFile.string() + ": key file is missing, and nothing in " + database.string() +
                         " can be opened or repaired without it");
    }
    // Held until the function returns, so the inspection, the copy and the mending all work on the
    // same state of the folder.
    FolderLock lock = FolderLock::acquire(folder);
    auto inspection = inspectStore(folder);
    if (!inspection.damaged()) return {};

    RepairReport report;
    report.copy = copyAside(folder);
    mend(folder, inspection, instead, report);
    // Checks what mend committed. When damage remains, the folder keeps the mended state and the
    // error names the copy that holds the earlier one.
    if (inspectStore(folder).damaged()) {
        throw StoreError(database.string() +
                         ": some damage could not be repaired; the folder as it was is in " +
                         report.copy.string());
    }
    return report;
}

}  // namespace platform
