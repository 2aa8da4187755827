/*
 * Checks the log file in the data folder: that it grows from run to run, and that stored values
 * and the key stay out of it. Each test adds a sink, logs, flushes and removes the sink before it
 * reads the file back.
 */
#include "platform/file_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sodium.h>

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
    // Written before the sink opens the file, so a sink that truncated it would lose this line.
    testing::writeBytes(logFilePath(folder.path()), "line of an earlier run\n");
    auto sink = logToDataFolder(folder.path());
    engine::log().warn("the cat is in the arena");
    engine::log().flush();
    engine::removeLogSink(sink);

    auto text = testing::readBytes(logFilePath(folder.path()));
    EXPECT_THAT(text, HasSubstr("line of an earlier run\n"));
    EXPECT_THAT(text, HasSubstr("the cat is in the arena"));
}

TEST(FileLog, NeverHoldsSecureValuesOrTheKey) {
    testing::TempFolder folder;
    auto sink = logToDataFolder(folder.path());
    {
        // The inner scope closes the database before the log is read, so lines logged while
        // closing are searched too.
        auto database = PreferenceDatabase::open(folder.path());
        database->secure().setLong("Gold", 918'273'645'546);
        database->secure().getLong("Gold", 0);
        // Reads a long as an int, to include whatever a read of the wrong type may log.
        database->secure().getInt("Gold", 0);
    }
    engine::log().flush();
    engine::removeLogSink(sink);

    auto text = testing::readBytes(logFilePath(folder.path()));
    auto key = testing::readBytes(keyFilePath(folder.path()));
    // sodium_bin2hex writes two digits a byte and a closing zero, 65 characters for a key of 32
    // bytes. The zero is dropped afterwards, or the search would look for it as well and miss a
    // key in the middle of a line.
    std::string hex(2 * key.size() + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size());
    hex.pop_back();
    EXPECT_THAT(text, Not(HasSubstr("918273645546")));
    EXPECT_THAT(text, Not(HasSubstr(key)));
    EXPECT_THAT(text, Not(HasSubstr(hex)));
}

}  // namespace
}  // namespace platform
