/*
 * Moves stored progress out to a saved-game file, back in from one, or onto the screen as JSON.
 * Export and show take a shared folder lock and work from an inspection of the store, while import
 * opens the store itself and commits. Import judges the file completely before it opens the store,
 * and export refuses damage before it writes the file.
 */
#include "app/profile_data.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "game_data/ProgressKeys.h"
#include "online/SavedGameBlob.h"
#include "platform/folder_lock.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "platform/store_key.h"
#include "platform/store_snapshot.h"

namespace app {

namespace {

constexpr int kMarkerRestoreOpened = 2;

// Written beside the target and renamed over it, so a failed write never leaves half a blob.
void WriteFileWhole(const std::string& path, const CPacket::Buffer& bytes) {
    // Kept in the target's own folder, so the rename stays within one file system and can replace
    // the old file in one step.
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check because buffered bytes may reach the disk only now; a full disk
        // can show up at this point and sets the stream's fail state.
        file.close();
        if (!file) {
            std::remove(partial.c_str());
            throw platform::StoreError(path + ": cannot write the saved game");
        }
    }
    // Until this succeeds, an earlier file at the path is intact; on failure just the partial copy
    // is removed.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        throw platform::StoreError(path + ": cannot write the saved game");
    }
}

// The two sizes differ for an oversized file: bytes stops at one past a blob, while length keeps
// the real size for the error message.
struct BlobFile {
    std::vector<std::uint8_t> bytes;
    std::uintmax_t length = 0;  // of the whole file
};

// Reads at most one byte more than a blob: enough to tell a wrong length, and
// never a whole huge file.
BlobFile ReadBlobFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw platform::StoreError(path + ": cannot read the saved game");
    }
    BlobFile blob{std::vector<std::uint8_t>(CPacket::kSize + 1), 0};
    file.read(reinterpret_cast<char*>(blob.bytes.data()), static_cast<std::streamsize>(blob.bytes.size()));
    // Tests bad and not fail: a file of exactly the right size ends before the extra byte, which
    // sets the fail state although nothing went wrong.
    if (file.bad()) {
        throw platform::StoreError(path + ": cannot read the saved game");
    }
    // Cuts the buffer to what was read, so a short file is not padded with zeros up to a valid
    // length.
    blob.bytes.resize(static_cast<std::size_t>(file.gcount()));
    std::error_code unknown;
    blob.length = std::filesystem::file_size(path, unknown);
    // Falls back to the count read, which is enough to show a wrong length though it may
    // understate a large file.
    if (unknown) blob.length = blob.bytes.size();
    return blob;
}

const char* NoProgressYet(platform::StoreInspection::Progress progress) {
    if (progress == platform::StoreInspection::Progress::Unfinished) {
        return "holds no progress yet: its first start was cut short before any progress was stored";
    }
    return "holds no progress yet";
}

}  // namespace

// Read-only: the store is looked at, not opened for play, and refused as the
// game would refuse it.
int exportProfile(const std::filesystem::path& folder, const std::string& file, std::FILE* out) {
    // Held until the function returns, so the lock covers both the inspection and the writing of
    // the file.
    const auto lock = platform::FolderLock::share(folder);
    const platform::StoreInspection inspection = platform::inspectStore(folder);
    // Throws on a damaged store before the target is touched, so an earlier good export is not
    // replaced.
    platform::refuseDamage(folder, inspection);
    platform::StoreSnapshot stored(inspection.values);
    WriteFileWhole(file, WriteSavedGameBlob(stored));
    std::fprintf(out, "wrote the saved game (%zu bytes) to %s\n", CPacket::kSize, file.c_str());
    return 0;
}

int importProfile(const std::filesystem::path& folder, const std::string& file, std::FILE* out,
                  std::FILE* err) {
    // Reading and decoding come before the store is opened: a file that is missing, of the wrong
    // length or without progress returns or throws with the data folder untouched.
    const BlobFile read = ReadBlobFile(file);
    const DecodedBlob blob = DecodeSavedGameBlob(read.bytes);
    if (blob.verdict == BlobVerdict::WrongLength) {
        std::fprintf(err,
                     "catball: %s: %ju bytes long, but a saved game is exactly %zu bytes long; nothing "
                     "changed\n",
                     file.c_str(), read.length, CPacket::kSize);
        return 1;
    }
    if (blob.verdict == BlobVerdict::NoProgress) {
        std::fprintf(
            err, "catball: %s: holds no progress (gems, gold and stage level are all 0); nothing changed\n",
            file.c_str());
        return 1;
    }
    auto stores = platform::PreferenceDatabase::open(folder);
    platform::SecurePreferences& prefs = stores->secure();
    std::vector<BlobChange> changes = WriteBlobValues(prefs, blob.values);
    // Read before it is overwritten, so the report can show the old value.
    const int marker = prefs.getInt(ProgressKeys::FirstCheck, 0);
    prefs.setInt(ProgressKeys::FirstCheck, kMarkerRestoreOpened);
    // Listed only when it differs. A first import over an absent marker adds a change from 0 to 2;
    // importing again finds 2 and adds no line.
    if (marker != kMarkerRestoreOpened) {
        changes.push_back({std::string(ProgressKeys::FirstCheck), marker, kMarkerRestoreOpened});
    }
    // All of it or, when the store refuses, none of it.
    prefs.commit();
    // Reported after the commit, so a store that throws there leaves no lines claiming changes
    // that were not kept.
    for (const BlobChange& change : changes) {
        std::fprintf(out, "%s: %lld -> %lld\n", change.key.c_str(), static_cast<long long>(change.before),
                     static_cast<long long>(change.after));
    }
    std::fprintf(out, "imported %s: %zu values changed\n", file.c_str(), changes.size());
    return 0;
}

// Read-only, beside the game's own opening, which refuses a store with a
// damaged or missing value: showing what is damaged is the point here.
int showProfile(const std::filesystem::path& folder, std::FILE* out, std::FILE* err) {
    const auto lock = platform::FolderLock::share(folder);
    const platform::StoreInspection inspection = platform::inspectStore(folder);
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    // Only a notice: the JSON is still printed and the exit code stays 0, with an empty object
    // when there are no values.
    if (inspection.progress != platform::StoreInspection::Progress::Stored) {
        std::fprintf(err, "catball: %s %s\n", folder.c_str(), NoProgressYet(inspection.progress));
    }
    // Sorts the keys of all three lists together; ordered_json keeps insertion order, so the
    // output comes out in key order whichever list a key was in.
    std::map<std::string, nlohmann::ordered_json> values;
    for (const auto& value : inspection.values) values[value.key] = value.value;
    // Runs after the readable values, so a key found in both lists shows as damaged, and one also
    // listed as missing shows as missing.
    for (const auto& key : inspection.damagedValues) values[key] = "damaged";
    for (const auto& key : inspection.missingValues) values[key] = "missing";
    for (auto& [key, value] : values) shown[key] = std::move(value);
    std::fprintf(out, "%s\n", shown.dump(2).c_str());
    return 0;
}

}  // namespace app
