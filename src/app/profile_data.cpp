#include "app/profile_data.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/log.h"
#include "game_data/ProgressKeys.h"
#include "online/SavedGameBlob.h"
#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/sealed_preferences.h"
#include "platform/sqlite_connection.h"
#include "platform/store_error.h"
#include "platform/store_key.h"

namespace app {

namespace {

constexpr int kMarkerRestoreOpened = 2;

// Written beside the target and renamed over it, so a failed write never leaves half a blob.
void WriteFileWhole(const std::string& path, const CPacket::Buffer& bytes) {
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::remove(partial.c_str());
            throw platform::StoreError(path + ": cannot write the saved game");
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        throw platform::StoreError(path + ": cannot write the saved game");
    }
}

// Reads at most one byte more than a blob: enough to tell a wrong length, and
// never a whole huge file.
std::vector<std::uint8_t> ReadBlobFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw platform::StoreError(path + ": cannot read the saved game");
    }
    std::vector<std::uint8_t> bytes(CPacket::kSize + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) {
        throw platform::StoreError(path + ": cannot read the saved game");
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

// A value opens at one width only; two fallbacks tell "does not open" from a
// stored value that happens to equal one of them.
template <class Read>
std::optional<std::int64_t> Opened(Read read) {
    if (const std::int64_t a = read(0); a != 0) return a;
    if (const std::int64_t b = read(1); b != 1) return b;
    return std::nullopt;
}

std::optional<std::int64_t> OpenedValue(platform::SecurePreferences& prefs, const std::string& key) {
    if (auto narrow = Opened(
            [&](std::int64_t fallback) { return prefs.getInt(key, static_cast<std::int32_t>(fallback)); })) {
        return narrow;
    }
    return Opened([&](std::int64_t fallback) { return prefs.getLong(key, fallback); });
}

}  // namespace

int exportProfile(const std::filesystem::path& folder, const std::string& file, std::FILE* out) {
    auto stores = platform::PreferenceDatabase::open(folder);
    WriteFileWhole(file, WriteSavedGameBlob(stores->secure()));
    std::fprintf(out, "wrote the saved game (%zu bytes) to %s\n", CPacket::kSize, file.c_str());
    return 0;
}

int importProfile(const std::filesystem::path& folder, const std::string& file, std::FILE* out,
                  std::FILE* err) {
    const std::vector<std::uint8_t> bytes = ReadBlobFile(file);
    const DecodedBlob blob = DecodeSavedGameBlob(bytes);
    if (blob.verdict == BlobVerdict::WrongLength) {
        std::fprintf(err, "catball: %s: not a saved game, which is exactly %zu bytes long; nothing changed\n",
                     file.c_str(), CPacket::kSize);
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
    const int marker = prefs.getInt(ProgressKeys::FirstCheck, 0);
    prefs.setInt(ProgressKeys::FirstCheck, kMarkerRestoreOpened);
    if (marker != kMarkerRestoreOpened) {
        changes.push_back({std::string(ProgressKeys::FirstCheck), marker, kMarkerRestoreOpened});
    }
    // All of it or, when the store refuses, none of it.
    prefs.commit();
    for (const BlobChange& change : changes) {
        std::fprintf(out, "%s: %lld -> %lld\n", change.key.c_str(), static_cast<long long>(change.before),
                     static_cast<long long>(change.after));
    }
    std::fprintf(out, "imported %s: %zu values changed\n", file.c_str(), changes.size());
    return 0;
}

// Read-only, beside the game's own opening, which refuses a store with a
// damaged value: showing what is damaged is the point here.
int showProfile(const std::filesystem::path& folder, std::FILE* out) {
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    if (std::filesystem::exists(platform::databasePath(folder))) {
        const platform::StoreInspection inspection = platform::inspectStore(folder);
        platform::SqliteConnection connection(platform::databasePath(folder), SQLITE_OPEN_READONLY);
        platform::SealedPreferences prefs(connection, inspection.key);
        // Probing at the wrong width is expected here, not worth a warning per key.
        const auto level = engine::log().level();
        engine::log().set_level(spdlog::level::err);
        for (const std::string& key : prefs.storedKeys()) {
            if (auto value = OpenedValue(prefs, key)) {
                shown[key] = *value;
            } else {
                shown[key] = "damaged";
            }
        }
        engine::log().set_level(level);
    }
    std::fprintf(out, "%s\n", shown.dump(2).c_str());
    return 0;
}

}  // namespace app
