/*
 * Runs the profile commands inside the test process, from command-line words through the real
 * parser to the command itself, and checks exit code, output and what is left on disk. The fixture
 * gives each test a temporary folder holding its data folders and blobs. A test fills a store and
 * closes it, runs commands that open the folder for themselves, then reads the blob, the printed
 * JSON or the reopened store. Stores are closed before a command runs, so that it meets them as a
 * finished game leaves them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/profile_command.h"
#include "online/CPacket.h"
#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "support/memory_file.h"
#include "support/temp_folder.h"

namespace {

// The exit code starts at -1, so a result that was not filled in does not pass for success.
struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// An empty result means the words were accepted and the command may run; a value is the exit code
// to end with at once.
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
    // When the parser ends the run, its exit code is passed on and both texts stay empty, since
    // the parser does not write to the two memory files.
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

// A file that cannot be opened reads as an empty string, so comparing two missing files would find
// them equal.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ProfileCommands : public testing::Test {
  protected:
    std::string dir(const char* name) { return (folder_ / name).string(); }
    std::string file(const char* name) { return (folder_ / name).string(); }
    // The database is closed when this returns, and the values must have reached the disk by then,
    // for there is no explicit commit.
    void store(const char* data, const std::function<void(platform::SecurePreferences&)>& fill) {
        auto stores = platform::PreferenceDatabase::open(folder_ / data);
        fill(stores->secure());
    }
    GameTempFolder folder_;
};

TEST_F(ProfileCommands, AnEmptyStoreExportsZeroBytes) {
    // The folder is made beforehand but left empty, so the command finds a place with no stored
    // keys.
    std::filesystem::create_directory(dir("data"));
    const Ran ran = Profile({"profile", "export", file("empty.blob"), "--data-dir", dir("data")});
    EXPECT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_EQ(ReadFile(file("empty.blob")), std::string(CPacket::kSize, '\0'));
}

// Export, a fresh data folder, import, export again: the same bytes.
TEST_F(ProfileCommands, ExportImportExportGivesTheSameBytes) {
    store("old", [](platform::SecurePreferences& prefs) {
        prefs.setInt("FirstCheck", 1);
        // Seven thousand million does not fit in 32 bits, so a gold value cut to an int on the way
        // would show up below.
        prefs.setLong("Gold", 7'000'000'000);
        prefs.setInt("StageLelvel", 43);
        prefs.setInt("ItemBallInven39", 12);
        prefs.setInt("Item3_59", 17);
        prefs.setInt("Posion1", -2);
        prefs.setInt("Level", 9);
    });
    // The three calls put --data-dir before, after and in between the profile words; the parser
    // must take each order.
    ASSERT_EQ(Profile({"--data-dir", dir("old"), "profile", "export", file("a.blob")}).exitCode, 0);
    std::filesystem::create_directory(dir("new"));
    const Ran imported = Profile({"profile", "import", file("a.blob"), "--data-dir", dir("new")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("StageLelvel: 0 -> 43"), std::string::npos) << imported.out;
    // The old store held 1, but an import sets the marker to 2. The two blobs are equal all the
    // same, so the marker's value does not show in their bytes.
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
    // One byte that is not zero makes this blob count as progress, so the short and long cases are
    // refused for their length alone.
    blob[12] = 9;
    struct Case {
        const char* name;
        std::string bytes;
        const char* said;
    };
    const Case cases[] = {
        {"short.blob", blob.substr(0, 100), "exactly 1392 bytes long"},
        {"long.blob", blob + "x", "exactly 1392 bytes long"},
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
    // Opened after the last of the four refused imports, so a write by any one of them would be
    // seen here.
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
    // Plain SQL goes round the store's own writing and leaves 20 zero bytes that it cannot read
    // back as a value. Gold and Item3 stay whole, to show that one damaged row does not spoil the
    // others.
    sqlite3_exec(db, "UPDATE secure SET value = zeroblob(20) WHERE key = 'Gem'", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    const Ran ran = Profile({"profile", "show", "--data-dir", dir("data")});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    const auto json = nlohmann::json::parse(ran.out);
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["Gold"], -1);
    EXPECT_EQ(json["Item3"], 0);
    EXPECT_EQ(json["Gem"], "damaged");
}

TEST_F(ProfileCommands, GameOptionsAreRefusedWithProfile) {
    for (std::vector<std::string> words : std::vector<std::vector<std::string>>{
             {"profile", "show", "--headless"},
             {"--seed", "3", "profile", "show"},
             {"profile", "export", "x", "--signed-out"},
             {"profile"},
         }) {
        // The parser's messages are captured to keep them out of the test's own output; this test
        // looks at the exit code alone.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        app::Options options;
        const auto exitCode = Parse(words, options);
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(exitCode.has_value()) << words.back();
        EXPECT_NE(*exitCode, 0) << words.back();
    }
    // The two folder options are the ones that do go with a profile command, and each must land in
    // its own field.
    app::Options options;
    EXPECT_EQ(Parse({"profile", "show", "--cloud-dir", "c", "--data-dir", "d"}, options), std::nullopt);
    EXPECT_EQ(options.command, app::Command::ProfileShow);
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.cloudDir, "c");
}

}  // namespace
