/*
 * Checks how the data folder is chosen from the command line and three environment variables, and
 * that a folder which cannot be found or made ends in a StoreError. The tests that resolve a path
 * first fix all three variables through ScopedEnvironment, so the settings of the machine they run
 * on do not decide the result.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/store_error.h"
#include "platform/test_folder.h"

namespace platform {
namespace {

using Text = std::optional<std::string>;

// An empty optional means the variable is not set at all, an empty string that it is set to
// nothing. The cases need both, since both must fall through to the next source.
struct Environment {
    Text catballDataDir;
    Text xdgDataHome;
    Text home;
};

// Holds one guard for each variable. It has to stay in scope for as long as the folder is being
// resolved.
class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(const Environment& environment)
        : catball_("CATBALL_DATA_DIR", environment.catballDataDir),
          xdg_("XDG_DATA_HOME", environment.xdgDataHome),
          home_("HOME", environment.home) {}

  private:
    testing::ScopedEnv catball_;
    testing::ScopedEnv xdg_;
    testing::ScopedEnv home_;
};

TEST(DataFolder, ResolvesInOrderOfPrecedence) {
    struct Case {
        const char* name;
        Text commandLine;
        Environment environment;
        std::string expected;
    };
    const Environment all{"/env/dir", "/xdg", "/home/cat"};
    // The first two sources name the folder itself and are used as they stand. The other two name
    // a place shared with other programs, so "catball" is added below it, and HOME gets
    // .local/share in between.
    const std::vector<Case> cases = {
        {"command line first", "/cli/dir", all, "/cli/dir"},
        {"then CATBALL_DATA_DIR", std::nullopt, all, "/env/dir"},
        {"empty command line is unset", "", all, "/env/dir"},
        {"then XDG_DATA_HOME", std::nullopt, {std::nullopt, "/xdg", "/home/cat"}, "/xdg/catball"},
        {"empty CATBALL_DATA_DIR is unset", std::nullopt, {"", "/xdg", "/home/cat"}, "/xdg/catball"},
        {"then HOME",
         std::nullopt,
         {std::nullopt, std::nullopt, "/home/cat"},
         "/home/cat/.local/share/catball"},
        {"empty XDG_DATA_HOME is unset",
         std::nullopt,
         {std::nullopt, "", "/home/cat"},
         "/home/cat/.local/share/catball"},
        {"relative XDG_DATA_HOME is ignored",
         std::nullopt,
         {std::nullopt, "rel/xdg", "/home/cat"},
         "/home/cat/.local/share/catball"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment environment(c.environment);
        EXPECT_EQ(resolveDataFolder(c.commandLine), std::filesystem::path(c.expected)) << c.name;
    }
}

TEST(DataFolder, NoWayToFindAFolderIsAnError) {
    ScopedEnvironment environment({std::nullopt, std::nullopt, std::nullopt});
    EXPECT_THROW(resolveDataFolder(std::nullopt), StoreError);
}

TEST(DataFolder, FileInTheWayIsAnError) {
    testing::TempFolder root;
    testing::writeBytes(root.path() / "taken", "x");
    EXPECT_THROW(ensureDataFolder(root.path() / "taken"), StoreError);
    // Here the file stands where a parent folder is needed, which must fail just as well.
    EXPECT_THROW(ensureDataFolder(root.path() / "taken" / "catball"), StoreError);
    EXPECT_EQ(testing::readBytes(root.path() / "taken"), "x");
}

}  // namespace
}  // namespace platform
