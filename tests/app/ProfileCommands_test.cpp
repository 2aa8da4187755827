/*
 * Runs the profile commands inside the test process, from command-line words to exit code, texts
 * and files, and checks above all what they leave untouched. Helpers bring a data folder into a
 * chosen state: closed properly, left behind by a killed process, damaged by plain SQL, or half
 * made. The command then opens that folder for itself, and the test compares its output and the
 * folder's bytes with what is expected. Stores used for setting up must be closed first, because
 * an open one makes show and export refuse the folder; one test relies on just that.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/profile_command.h"
#include "battle/BattleRecord.h"
#include "engine/runtime.h"
#include "online/CPacket.h"
#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "scenes/scene_catalog.h"
#include "support/memory_file.h"
#include "support/temp_folder.h"

namespace {

// Starting at -1 keeps a result that was not filled in from looking like a successful run.
struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The copy of the words must outlive the parse, since argv points into its strings. An empty
// result means the command may go ahead; a value is the exit code of a run that ends in the
// parser.
std::optional<int> Parse(std::vector<std::string> words, app::Options& options) {
    words.insert(words.begin(), "catball");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

// As `catball WORDS...` runs a profile command.
Ran Profile(std::vector<std::string> words) {
    app::Options options;
    Ran ran;
    // A command line that ends in the parser gives an exit code and two empty texts: what the
    // parser prints does not go to the memory files below.
    if (auto parsed = Parse(std::move(words), options)) {
        ran.exitCode = *parsed;
        return ran;
    }
    MemoryFile out, err;
    ran.exitCode = app::runProfileCommand(options, out.file(), err.file());
    ran.out = out.text();
    ran.err = err.text();
    return ran;
}

// Binary mode keeps blobs and database pages byte for byte. A missing file gives an empty string,
// not an error, so tests that care whether a file exists ask for that separately.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The unnamed stream is closed at the end of the statement, so the bytes are on disk when the next
// command reads them.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file's bytes, the write-ahead log's index included.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // Keyed by file name, so comparing two snapshots finds a file added or removed as well as
    // changed bytes.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
}

// A game that stored gold and was killed: its last commit is in the log beside
// the database, with the log's index.
void KilledInPlay(const std::filesystem::path& folder, std::int64_t gold) {
    // The store is opened in a child process because its end must skip all cleanup: _exit runs no
    // destructors, so the database is not closed and SQLite does not fold the log back into it.
    // Doing the same in the test's own process would end the test.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto stores = platform::PreferenceDatabase::open(folder);
        stores->secure().setLong("Gold", gold);
        // Without this commit the gold would be lost with the child, and there would be nothing in
        // the log to find.
        stores->secure().commit();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashed or left with another code has not set up the state. A failed ASSERT
    // ends just this helper; the calling test goes on, with the failure recorded.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // An orderly close by the last connection removes the log, so finding it here proves that the
    // database was left open.
    ASSERT_TRUE(std::filesystem::exists(folder / "catball.db-wal"));
}

class ProfileCommands : public testing::Test {
  protected:
    std::string dir(const char* name) { return (folder_ / name).string(); }
    std::string file(const char* name) { return (folder_ / name).string(); }
    // The store is a local, so the database is closed again before the test runs a command on the
    // same folder. There is no explicit commit: closing has to keep the values.
    void store(const char* data, const std::function<void(platform::SecurePreferences&)>& fill) {
        auto stores = platform::PreferenceDatabase::open(folder_ / data);
        fill(stores->secure());
    }
    GameTempFolder folder_;
};

TEST_F(ProfileCommands, AnEmptyStoreExportsZeroBytes) {
    std::filesystem::create_directory(dir("data"));
    const Ran ran = Profile({"profile", "export", file("empty.blob"), "--data-dir", dir("data")});
    EXPECT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(ReadFile(file("empty.blob")), std::string(CPacket::kSize, '\0'));
    EXPECT_TRUE(std::filesystem::is_empty(dir("data"))) << "no key and no database made to export nothing";
}

// Export, a fresh data folder, import, export again: the same bytes.
TEST_F(ProfileCommands, ExportImportExportGivesTheSameBytes) {
    // The values are picked to catch losses on the way: a gold amount beyond 32 bits, a negative
    // number, keys with a numbered slot, and Level, which must not come through.
    store("old", [](platform::SecurePreferences& prefs) {
        prefs.setInt("FirstCheck", 1);
        prefs.setLong("Gold", 7'000'000'000);
        prefs.setInt("StageLelvel", 43);
        prefs.setInt("ItemBallInven39", 12);
        prefs.setInt("Item3_59", 17);
        prefs.setInt("Posion1", -2);
        prefs.setInt("Level", 9);
    });
    // Across this test the data folder option stands before, after and between the profile words,
    // and each order must parse.
    ASSERT_EQ(Profile({"--data-dir", dir("old"), "profile", "export", file("a.blob")}).exitCode, 0);
    std::filesystem::create_directory(dir("new"));
    const Ran imported = Profile({"profile", "import", file("a.blob"), "--data-dir", dir("new")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("StageLelvel: 0 -> 43"), std::string::npos) << imported.out;
    // Import does not copy the old marker, which was 1, but sets 2. That the second export still
    // equals the first shows that the marker leaves no trace in the blob.
    EXPECT_NE(imported.out.find("FirstCheck: 0 -> 2"), std::string::npos) << imported.out;
    ASSERT_EQ(Profile({"profile", "--data-dir", dir("new"), "export", file("b.blob")}).exitCode, 0);
    EXPECT_EQ(ReadFile(file("a.blob")), ReadFile(file("b.blob")));

    const Ran shown = Profile({"profile", "show", "--data-dir", dir("new")});
    const auto json = nlohmann::json::parse(shown.out);
    EXPECT_EQ(json["Gold"], 7'000'000'000);
    EXPECT_EQ(json["FirstCheck"], 2);
    EXPECT_FALSE(json.contains("Level")) << "the blob carries no level";
}

// A refused import changes nothing at all, the marker included, and says why.
TEST_F(ProfileCommands, WrongLengthsAndEmptyBlobsAreRefusedAndChangeNothing) {
    store("data", [](platform::SecurePreferences& prefs) {
        prefs.setInt("FirstCheck", 1);
        prefs.setInt("StageLelvel", 5);
    });
    std::string blob(CPacket::kSize, '\0');
    // The single nonzero byte counts as progress, so the blobs cut or lengthened from this one can
    // be refused for nothing but their length.
    blob[12] = 9;
    struct Case {
        const char* name;
        std::string bytes;
        const char* said;
    };
    // The message must give the file's name and true length. With one byte added 1392 becomes
    // 1393, and the huge file must be reported with its full 100000 bytes, not with the point
    // where reading might stop. The last blob has the right length but holds nothing.
    const Case cases[] = {
        {"short.blob", blob.substr(0, 100),
         "short.blob: 100 bytes long, but a saved game is exactly 1392 bytes long"},
        {"long.blob", blob + "x", "long.blob: 1393 bytes long, but a saved game is exactly 1392 bytes long"},
        {"huge.blob", std::string(100'000, 'h'), "huge.blob: 100000 bytes long"},
        {"zero.blob", std::string(CPacket::kSize, '\0'), "no progress"},
    };
    for (const Case& c : cases) {
        WriteFile(file(c.name), c.bytes);
        const Ran ran = Profile({"profile", "import", file(c.name), "--data-dir", dir("data")});
        EXPECT_NE(ran.exitCode, 0) << c.name;
        EXPECT_NE(ran.err.find(c.said), std::string::npos) << ran.err;
    }
    const Ran missing = Profile({"profile", "import", file("none.blob"), "--data-dir", dir("data")});
    EXPECT_NE(missing.exitCode, 0);
    // Opened once all five imports have failed, the four bad blobs and the missing file, so a
    // single write by any of them shows in these two values.
    auto stores = platform::PreferenceDatabase::open(folder_ / "data");
    EXPECT_EQ(stores->secure().getInt("FirstCheck", 0), 1);
    EXPECT_EQ(stores->secure().getInt("StageLelvel", 0), 5);
}

TEST_F(ProfileCommands, ShowNamesEveryStoredKeyWithItsWidthAndADamagedValueAsDamaged) {
    store("data", [](platform::SecurePreferences& prefs) {
        prefs.setLong("Gold", -1);
        prefs.setInt("Gem", 1);
        prefs.setInt("Item3", 0);
    });
    { auto stores = platform::PreferenceDatabase::open(folder_ / "data"); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "data" / "catball.db").c_str(), &db), SQLITE_OK);
    // This goes round the store's own writing: the row stays but holds 20 zero bytes, which must
    // not be read as a number. The command still succeeds and says so for this key, while the
    // other two show their values.
    sqlite3_exec(db, "UPDATE secure SET value = zeroblob(20) WHERE key = 'Gem'", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    const Ran ran = Profile({"profile", "show", "--data-dir", dir("data")});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const auto json = nlohmann::json::parse(ran.out);
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["Gold"], -1);
    // A stored zero must be listed like any other value and not left out as if it were the
    // default.
    EXPECT_EQ(json["Item3"], 0);
    EXPECT_EQ(json["Gem"], "damaged");
}

TEST_F(ProfileCommands, AFolderThatIsNotThereOrNotAFolderIsRefusedAndNothingIsMade) {
    WriteFile(file("a-file"), "not a folder");
    std::string blob(CPacket::kSize, '\0');
    // This blob has the right length and some progress, so an import can be refused because of the
    // folder and for no other reason.
    blob[12] = 9;
    WriteFile(file("saved.blob"), blob);
    const std::vector<std::vector<std::string>> commands = {
        {"profile", "show"},
        {"profile", "export", file("out.blob")},
        {"profile", "import", file("saved.blob")},
        {"profile", "repair"},
    };
    // The second path lies below a folder that is itself missing, so a command that made parent
    // folders would be caught too. The third exists but is a plain file.
    const std::vector<std::pair<std::string, std::string>> folders = {
        {dir("missing"), ": no such data folder; nothing was created"},
        {dir("missing") + "/deeper", ": no such data folder"},
        {file("a-file"), ": not a folder"},
    };
    for (const auto& [folder, said] : folders) {
        // The words are copied for each run; appending to the shared list would carry one folder's
        // option into the next folder's commands. Three folders and four commands make twelve
        // runs.
        for (auto words : commands) {
            SCOPED_TRACE(words[1] + " on " + folder);
            words.insert(words.end(), {"--data-dir", folder});
            const Ran ran = Profile(words);
            EXPECT_EQ(ran.exitCode, 1);
            EXPECT_NE(ran.err.find(folder + said), std::string::npos) << ran.err;
            // Checked after each run, so the trace names the command that made something.
            EXPECT_FALSE(std::filesystem::exists(dir("missing")));
            EXPECT_FALSE(std::filesystem::exists(file("out.blob")));
            EXPECT_EQ(ReadFile(file("a-file")), "not a folder");
        }
    }
}

TEST_F(ProfileCommands, ShowReadsWhatIsThereAndWritesNothing) {
    // Each case builds its own folder and gives the JSON expected from it. A null-free text in the
    // last field lets the same search serve the cases that expect no message.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> make;
        nlohmann::json shown;
        const char* said;  // on the error stream, when there is no progress to show
    };
    const std::vector<Case> cases = {
        {"a closed store",
         [](auto& folder) { platform::PreferenceDatabase::open(folder)->secure().setLong("Gold", 5); },
         {{"Gold", 5}},
         ""},
        {"a game killed in play", [](auto& folder) { KilledInPlay(folder, 6); }, {{"Gold", 6}}, ""},
        {"a game killed in play, the log's index gone",
         [](auto& folder) {
             // With the index gone, the last commit is still in the log alone. Gold must be found
             // there, and the snapshot below fails if reading puts a new index file into the
             // folder.
             KilledInPlay(folder, 7);
             std::filesystem::remove(folder / "catball.db-shm");
         },
         {{"Gold", 7}},
         ""},
        {"a deleted row",
         [](auto& folder) {
             {
                 // The inner block closes the store before SQLite opens the same file to delete
                 // the row.
                 auto stores = platform::PreferenceDatabase::open(folder);
                 stores->secure().setLong("Gold", 8);
                 stores->secure().setInt("Gem", 2);
             }
             sqlite3* db = nullptr;
             sqlite3_open((folder / "catball.db").c_str(), &db);
             // Gem must still be listed, as missing, so the command has to know of the key from
             // something other than its row.
             sqlite3_exec(db, "DELETE FROM secure WHERE key = 'Gem'", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         {{"Gem", "missing"}, {"Gold", 8}},
         ""},
        {"an empty folder", [](auto& folder) { std::filesystem::create_directory(folder); },
         nlohmann::json::object(), "holds no progress yet\n"},
        {"a first start cut short",
         [](auto& folder) {
             // This stands for a start that stopped halfway: a key file still under its temporary
             // name and a database of zero bytes. Such a folder is reported as holding nothing
             // yet, with exit code 0, and not as damaged.
             std::filesystem::create_directory(folder);
             WriteFile(folder / "catball.key.new", std::string(32, 'k'));
             WriteFile(folder / "catball.db", "");
         },
         nlohmann::json::object(), "its first start was cut short"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = folder_.path() / ("show-" + std::to_string(n++));
        c.make(folder);
        // Making the folder may leave a lock file behind. It is removed before the snapshot, so a
        // lock file left by the command itself would count as a change.
        std::filesystem::remove(folder / "catball.lock");
        const auto before = Snapshot(folder);

        const Ran ran = Profile({"profile", "show", "--data-dir", folder.string()});
        ASSERT_EQ(ran.exitCode, 0) << ran.err;
        EXPECT_EQ(nlohmann::json::parse(ran.out), c.shown);
        // An empty text is found in any string, so the cases without a message pass here whatever
        // the error stream holds.
        EXPECT_NE(ran.err.find(c.said), std::string::npos) << ran.err;
        EXPECT_EQ(Snapshot(folder), before);
    }
}

// What a running game has not committed yet is not there to read: the looks
// that write nothing wait for the game to end rather than show half a frame.
TEST_F(ProfileCommands, ShowAndExportAreRefusedWhileAGameUsesTheFolder) {
    // The store stays open until the end of the test and so plays the part of the running game.
    // Its gold is not committed when the commands run.
    auto playing = platform::PreferenceDatabase::open(folder_ / "data");
    playing->secure().setLong("Gold", 5);
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"profile", "show", "--data-dir", dir("data")},
             {"profile", "export", file("out.blob"), "--data-dir", dir("data")},
         }) {
        SCOPED_TRACE(words[1]);
        const Ran ran = Profile(words);
        EXPECT_EQ(ran.exitCode, 1);
        EXPECT_NE(ran.err.find("another Catball is already using " + dir("data")), std::string::npos)
            << ran.err;
    }
    // A refused export must not leave an empty or partial blob at the place it was told to write.
    EXPECT_FALSE(std::filesystem::exists(file("out.blob")));
}

// A folder on a disk mounted read-only, with and without a log beside the database.
TEST_F(ProfileCommands, ShowAndExportWorkOnAReadOnlyFolder) {
    const auto disk = folder_ / "disk";
    std::filesystem::create_directory(disk);
    // The order matters: without root the mount is not even tried. Where either condition fails,
    // the test is skipped and not failed, since the machine cannot provide the disk.
    if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "needs root to mount a small file system";
    }
    // Both stores have to be made while the disk can still be written. This one is closed within
    // the statement, so it has no log beside it; the next keeps its log.
    platform::PreferenceDatabase::open(disk / "closed")->secure().setLong("Gold", 3);
    KilledInPlay(disk / "killed", 4);
    // Remounting keeps the files in place and changes just the access, so the commands meet the
    // same two folders on a disk that takes no writes.
    const bool readOnly = ::mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    for (const auto& [name, gold] : std::vector<std::pair<std::string, int>>{{"closed", 3}, {"killed", 4}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(readOnly);
        const Ran shown = Profile({"profile", "show", "--data-dir", (disk / name).string()});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(nlohmann::json::parse(shown.out)["Gold"], gold);
        // The blob goes to the test's folder outside the read-only disk, so a failure can come
        // from reading the store but not from writing the result.
        const Ran exported =
            Profile({"profile", "export", file("ro.blob"), "--data-dir", (disk / name).string()});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        // Gold's lowest byte is at offset 4 of the blob. The amounts 3 and 4 fit in that one byte,
        // so it tells which of the two stores was exported.
        EXPECT_EQ(ReadFile(file("ro.blob"))[4], static_cast<char>(gold));
    }
    ::umount(disk.c_str());
}

// Left to its default 0, a repaired first-start marker would have the next
// start put four balls of level 1 over the kept ones.
TEST_F(ProfileCommands, ARepairedMarkerNeverSetsUpAFirstStartOverTheKeptBalls) {
    // The marker is spoilt in two ways: a value of one byte that cannot be read, and no row at
    // all. Repair must bring both back to 1.
    const std::vector<std::string> damages = {
        "UPDATE secure SET value = x'00' WHERE key = 'FirstCheck'",
        "DELETE FROM secure WHERE key = 'FirstCheck'",
    };
    int n = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage);
        const auto data = folder_.path() / ("repaired-" + std::to_string(n++));
        {
            // The four balls are given level 5, so that first-start balls of level 1 written over
            // them could not go unnoticed. The block closes the store before SQLite and the
            // command open the folder.
            auto stores = platform::PreferenceDatabase::open(data);
            stores->secure().setInt("FirstCheck", 1);
            for (int slot = 0; slot < 4; ++slot)
                stores->secure().setInt("ItemBallInven" + std::to_string(slot), 5);
        }
        sqlite3* db = nullptr;
        sqlite3_open((data / "catball.db").c_str(), &db);
        // Asserted, because a damage that did not take hold would leave a whole store and nothing
        // to repair.
        ASSERT_EQ(sqlite3_exec(db, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        const Ran repaired = Profile({"profile", "repair", "--data-dir", data.string()});
        ASSERT_EQ(repaired.exitCode, 0) << repaired.err;
        EXPECT_NE(repaired.out.find("set \"FirstCheck\" to 1"), std::string::npos) << repaired.out;

        // The printed line is not proof enough: the battle scene is started on the repaired store
        // and run for a while, so that any first-start setup gets its chance to write. The store
        // is declared before the runtime and therefore outlives it.
        auto stores = platform::PreferenceDatabase::open(data);
        BattleRecord record;
        engine::Runtime runtime(1);
        scenes::Services services{stores->secure(), stores->engine(), &record};
        scenes::registerScenes(runtime, services);
        runtime.loadScene(scenes::kBattleScene);
        runtime.run(1.0, 60);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(stores->secure().getInt("ItemBallInven" + std::to_string(slot), 0), 5)
                << "slot " << slot;
        }
    }
}

TEST_F(ProfileCommands, GameOptionsAreRefusedWithProfile) {
    // Options with a value are given a well-formed one, so that the refusal comes from their use
    // with a profile command and not from a bad argument. Eleven options with four commands make
    // 44 parses.
    const std::vector<std::vector<std::string>> playOptions = {
        {"--headless"},    {"--autoplay"},         {"--seconds", "5"},
        {"--seed", "3"},   {"--fps", "30"},        {"--lang", "ja"},
        {"--signed-out"},  {"--no-ads"},           {"--screenshot", "x.png"},
        {"--frames", "9"}, {"--log-commits", "c"},
    };
    for (const auto& option : playOptions) {
        for (std::vector<std::string> words :
             std::vector<std::vector<std::string>>{{"profile", "show"},
                                                   {"profile", "export", "x"},
                                                   {"profile", "import", "x"},
                                                   {"profile", "repair"}}) {
            words.insert(words.end(), option.begin(), option.end());
            SCOPED_TRACE(words[1] + " " + option.front());
            testing::internal::CaptureStderr();
            testing::internal::CaptureStdout();
            app::Options options;
            const auto exitCode = Parse(words, options);
            // Both streams are joined, since the test asks that the option is named to the user
            // and not on which stream.
            const std::string said =
                testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
            ASSERT_TRUE(exitCode.has_value());
            EXPECT_NE(*exitCode, 0);
            EXPECT_NE(said.find(option.front()), std::string::npos) << said;
        }
    }
    // Two more refusals: a game option placed before the profile words, and profile without saying
    // what to do. Their messages are captured but not checked.
    for (std::vector<std::string> words : std::vector<std::vector<std::string>>{
             {"--seed", "3", "profile", "show"},
             {"profile"},
         }) {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        app::Options options;
        const auto exitCode = Parse(words, options);
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(exitCode.has_value()) << words.back();
        EXPECT_NE(*exitCode, 0) << words.back();
    }
    app::Options options;
    // The folder options must still be accepted, each filling its own field; refusing every extra
    // option would pass the loops above but fail here.
    EXPECT_EQ(Parse({"profile", "show", "--cloud-dir", "c", "--data-dir", "d"}, options), std::nullopt);
    EXPECT_EQ(options.command, app::Command::ProfileShow);
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.cloudDir, "c");
}

}  // namespace
