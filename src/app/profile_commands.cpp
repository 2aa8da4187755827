/*
 * Adds the profile subcommands export, import and show to the command line and carries them out on
 * the stored progress. The parse only notes the chosen name and file in Options; RunProfileCommand
 * later picks the function by that name. Export and import translate between the store and a
 * saved-game blob of fixed size, and show prints the stored values as JSON. The helpers report
 * trouble by throwing StoreError, which RunProfileCommand turns into a message and exit code 1.
 */
#include "app/profile_commands.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/log.h"
#include "online/SavedGameBlob.h"
#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/progress_keys.h"
#include "platform/store_error.h"

namespace app {

namespace {

// The value import leaves under FirstCheck.
constexpr int kMarkerRestoreOpened = 2;

// Options that play the game; with `profile` nothing is played, so they are mistakes.
constexpr const char* kGameOptions[] = {"--headless", "--autoplay", "--seconds",   "--seed",
                                        "--fps",      "--lang",     "--signed-out"};

// `name` is kept as a bare pointer until the callback runs, so it must be a string literal or live
// as long. `options` is held by reference in the same way.
void AddFileCommand(CLI::App& profile, Options& options, const char* name, const char* what) {
    auto* command = profile.add_subcommand(name, what);
    command->add_option("FILE", options.profileFile, "The saved-game file")->required();
    command->fallthrough();
    command->callback([&options, name] { options.profileCommand = name; });
}

std::unique_ptr<platform::PreferenceDatabase> OpenProgress(const Options& options) {
    return platform::PreferenceDatabase::open(platform::resolveDataFolder(options.dataDir));
}

// Written beside the target and renamed over it, so a failed write never leaves half a blob.
void WriteFileWhole(const std::string& path, const CPacket::Buffer& bytes) {
    // Lies in the same folder as the target, so the rename stays within one file system.
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last bytes, so the test comes after it; a full disk may show only
        // now. A file that could not be opened fails the same test.
        file.close();
        if (!file) {
            std::remove(partial.c_str());
            throw platform::StoreError(path + ": cannot write the saved game");
        }
    }
    // Until this succeeds, an older file at `path` is untouched.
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
    // The extra byte is what shows that a file is too long: one with five bytes too many still
    // yields kSize + 1.
    std::vector<std::uint8_t> bytes(CPacket::kSize + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the fail and end marks but not bad(), so it is no read
    // error here. Its length is judged later by the decoder.
    if (file.bad()) {
        throw platform::StoreError(path + ": cannot read the saved game");
    }
    // Cuts the buffer to what was really read, down to nothing for an empty file.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

// The stores are opened and the blob is built before the target file is touched, so a StoreError
// from either leaves an existing export as it was.
int Export(const Options& options, std::FILE* out) {
    auto stores = OpenProgress(options);
    WriteFileWhole(options.profileFile, WriteSavedGameBlob(stores->secure()));
    std::fprintf(out, "wrote the saved game (%zu bytes) to %s\n", CPacket::kSize,
                 options.profileFile.c_str());
    return 0;
}

// The file is read and judged before the stores are opened, so a refused file cannot change
// progress. Each value that changes is then printed with its old and new number.
int Import(const Options& options, std::FILE* out, std::FILE* err) {
    const std::vector<std::uint8_t> bytes = ReadBlobFile(options.profileFile);
    const DecodedBlob blob = DecodeSavedGameBlob(bytes);
    if (blob.verdict == BlobVerdict::WrongLength) {
        // Reading stopped one byte past the right size, so the true length of a longer file is
        // unknown and the message says "more than". A shorter file is named with its exact length.
        std::fprintf(err,
                     "catball: %s: not a saved game: a saved game is exactly %zu bytes, this is %s%zu; "
                     "nothing changed\n",
                     options.profileFile.c_str(), CPacket::kSize,
                     bytes.size() > CPacket::kSize ? "more than " : "",
                     bytes.size() > CPacket::kSize ? CPacket::kSize : bytes.size());
        return 1;
    }
    if (blob.verdict == BlobVerdict::NoProgress) {
        std::fprintf(
            err, "catball: %s: holds no progress (gems, gold and stage level are all 0); nothing changed\n",
            options.profileFile.c_str());
        return 1;
    }
    auto stores = OpenProgress(options);
    platform::SecurePreferences& prefs = stores->secure();
    std::vector<BlobChange> changes = WriteBlobValues(prefs, blob.values);
    // Read before it is overwritten, so that the list can show the old value.
    const int marker = prefs.getInt(ProgressKeys::FirstCheck, 0);
    // The next start neither sets up a first start over the imported balls nor offers the cloud restore.
    prefs.setInt(ProgressKeys::FirstCheck, kMarkerRestoreOpened);
    // A marker that already had this value is not counted as a change.
    if (marker != kMarkerRestoreOpened) {
        changes.push_back({std::string(ProgressKeys::FirstCheck), marker, kMarkerRestoreOpened});
    }
    for (const BlobChange& change : changes) {
        std::fprintf(out, "%s: %lld -> %lld\n", change.key.c_str(), static_cast<long long>(change.before),
                     static_cast<long long>(change.after));
    }
    std::fprintf(out, "imported %s: %zu values changed\n", options.profileFile.c_str(), changes.size());
    return 0;
}

// A value opens at one width only; two fallbacks tell "does not open" from a
// stored value that happens to equal one of them.
template <class Read>
std::optional<std::int64_t> Opened(Read read, std::int64_t first, std::int64_t second) {
    // The two fallbacks must differ. With 0 and 1, a stored 0 answers 0 both times and is returned
    // by the second test, and a stored 1 is returned by the first. A value that does not open
    // answers 0 and then 1, which gives nullopt.
    const std::int64_t a = read(first);
    if (a != first) return a;
    const std::int64_t b = read(second);
    if (b != second) return b;
    return std::nullopt;
}

int Show(const Options& options, std::FILE* out) {
    auto stores = OpenProgress(options);
    platform::SecurePreferences& prefs = stores->secure();
    // The ordered kind keeps the keys in the order storedKeys() gives them instead of sorting
    // them.
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    // Probing a value at the wrong width is expected here, not worth a warning per key.
    const auto level = engine::log().level();
    engine::log().set_level(spdlog::level::err);
    for (const std::string& key : prefs.storedKeys()) {
        // The 32-bit width is tried first, and the 64-bit one only when that does not open.
        auto narrow = Opened(
            [&](std::int64_t fallback) { return prefs.getInt(key, static_cast<std::int32_t>(fallback)); }, 0,
            1);
        auto wide = narrow
                        ? narrow
                        : Opened([&](std::int64_t fallback) { return prefs.getLong(key, fallback); }, 0, 1);
        // Tests whether a number was found, not its value, so a stored 0 is shown as 0.
        if (wide) {
            shown[key] = *wide;
        } else {
            // The key opened at neither width; it is still listed, and the other keys go on.
            shown[key] = "damaged";
        }
    }
    engine::log().set_level(level);
    std::fprintf(out, "%s\n", shown.dump(2).c_str());
    return 0;
}

}  // namespace

// Fallthrough on both levels lets a program option such as --data-dir stand after the subcommand,
// as in `catball profile show --data-dir DIR`.
void AddProfileCommands(CLI::App& cli, Options& options) {
    auto* profile = cli.add_subcommand("profile", "Work on the stored progress without starting the game");
    profile->require_subcommand(1);
    profile->fallthrough();
    AddFileCommand(*profile, options, "export", "Write the saved game of the stored progress to FILE");
    AddFileCommand(*profile, options, "import", "Restore the stored progress from the saved game in FILE");
    auto* show = profile->add_subcommand("show", "Print every stored value as JSON");
    show->fallthrough();
    show->callback([&options] { options.profileCommand = "show"; });
}

// Call it after the parse: the callbacks have then set the command name, and the counts are known.
// With no profile command it does nothing.
void RefuseGameOptionsWithProfile(CLI::App& cli, const Options& options) {
    if (options.profileCommand.empty()) {
        return;
    }
    for (const char* name : kGameOptions) {
        // Counts only what was written on the command line, so the default of --seed does no harm,
        // while `catball --seed 5 profile show` is refused.
        if (cli.count(name) > 0) {
            throw CLI::ValidationError(name, "plays the game, and profile commands never start it");
        }
    }
}

int RunProfileCommand(const Options& options, std::FILE* out, std::FILE* err) {
    try {
        if (options.profileCommand == "export") return Export(options, out);
        if (options.profileCommand == "import") return Import(options, out, err);
        if (options.profileCommand == "show") return Show(options, out);
    } catch (const platform::StoreError& error) {
        std::fprintf(err, "catball: %s\n", error.what());
        return 1;
    }
    // Reached when the name matches none of the three, an empty one included.
    std::fprintf(err, "catball: unknown profile command \"%s\"\n", options.profileCommand.c_str());
    return 1;
}

}  // namespace app
