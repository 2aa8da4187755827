/*
 * Checks the log file kept in the data folder: that it is appended to, folds repeats, stays within
 * a size limit and holds no secrets. Each test attaches a sink for its own folder, logs, flushes,
 * removes the sink and only then reads the file. The logger is shared by the whole process, so a
 * sink left attached would carry on receiving the lines of later tests.
 */
#include "platform/file_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/preference_database.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(FileLog, GameLogIsAppendedToTheDataFolder) {
    testing::TempFolder folder;
    // Written before the sink opens the file, so opening it with truncation would lose this line.
    testing::writeBytes(logFilePath(folder.path()), "line of an earlier run\n");
    auto sink = logToDataFolder(folder.path());
    engine::log().warn("the cat is in the arena");
    engine::log().flush();
    engine::removeLogSink(sink);

    auto text = testing::readBytes(logFilePath(folder.path()));
    EXPECT_THAT(text, HasSubstr("line of an earlier run\n"));
    EXPECT_THAT(text, HasSubstr("the cat is in the arena"));
}

TEST(FileLog, ARepeatedLineIsWrittenOnceWithItsCount) {
    testing::TempFolder folder;
    auto sink = logToDataFolder(folder.path());
    for (int repeat = 0; repeat < 500; ++repeat) engine::log().warn("the disk is full");
    // A different line ends the run of repeats. Of the 500 equal ones the first is written and the
    // other 499 are only counted.
    engine::log().warn("the disk has room again");
    engine::log().flush();
    engine::removeLogSink(sink);

    auto text = testing::readBytes(logFilePath(folder.path()));
    EXPECT_EQ(text.find("the disk is full"), text.rfind("the disk is full")) << text;
    EXPECT_THAT(text, HasSubstr("Skipped 499 duplicate messages"));
    EXPECT_THAT(text, HasSubstr("the disk has room again"));
}

TEST(FileLog, TheLogKeepsToItsBoundedSize) {
    testing::TempFolder folder;
    const FileLogLimits limits{.bytesPerFile = 4096, .olderFiles = 2};
    auto sink = logToDataFolder(folder.path(), limits);
    // The number makes each line different, so none are folded as repeats. At 16 characters or
    // more each, 2000 lines come to at least 32000 bytes, far above the limit of 4096 * 3 = 12288,
    // so old files have to be dropped.
    for (int line = 0; line < 2000; ++line) engine::log().warn("warning number {}", line);
    engine::log().flush();
    engine::removeLogSink(sink);

    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("catball")) total += entry.file_size();
    }
    EXPECT_LE(total, limits.bytesPerFile * (limits.olderFiles + 1));
    EXPECT_THAT(testing::readBytes(logFilePath(folder.path())), HasSubstr("warning number 1999"))
        << "the newest lines are in catball.log";
}

TEST(FileLog, NeverHoldsSecureValuesOrTheKey) {
    testing::TempFolder folder;
    auto sink = logToDataFolder(folder.path());
    {
        auto database = PreferenceDatabase::open(folder.path());
        database->secure().setLong("Gold", 918'273'645'546);
        database->secure().getLong("Gold", 0);
        // Gold was stored as a long, so this covers a read with the wrong type as well. The block
        // then closes the database before the flush, which brings anything logged on closing into
        // the checked text.
        database->secure().getInt("Gold", 0);
    }
    engine::log().flush();
    engine::removeLogSink(sink);

    auto text = testing::readBytes(logFilePath(folder.path()));
    auto key = testing::readBytes(keyFilePath(folder.path()));
    std::string hex(2 * key.size() + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size());
    // sodium_bin2hex needs room for a closing zero byte. Left in the string, that byte would
    // become part of the search, and a key printed in hex would go unnoticed.
    hex.pop_back();
    EXPECT_THAT(text, Not(HasSubstr("918273645546")));
    EXPECT_THAT(text, Not(HasSubstr(key)));
    EXPECT_THAT(text, Not(HasSubstr(hex)));
}

}  // namespace
}  // namespace platform
