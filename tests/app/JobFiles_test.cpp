// The job files that spread balance shards over a cluster: the command each
// shard and the merge run must be one the program takes, so that a change of
// its options cannot leave them behind unnoticed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

std::string Read(const std::string& file) {
    std::ifstream in(std::string(CATBALL_DEPLOY_DIR) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of the command from `from` up to `until`, with the scheduler's
// variables put in as the scheduler would, line continuations and quotes taken away.
std::vector<std::string> CommandOf(const std::string& text, const std::string& from, const std::string& until,
                                   const std::vector<std::pair<std::string, std::string>>& variables) {
    const auto start = text.find(from);
    if (start == std::string::npos) return {};
    std::string command = text.substr(start, text.find(until, start) - start);
    for (const auto& [name, value] : variables) {
        for (auto at = command.find(name); at != std::string::npos; at = command.find(name)) {
            command.replace(at, name.size(), value);
        }
    }
    command = std::regex_replace(command, std::regex(R"(\\\n|["'])"), " ");
    std::istringstream words(command);
    std::vector<std::string> result;
    for (std::string word; words >> word;) result.push_back(word);
    return result;
}

bool Parses(std::vector<std::string> words, app::Options& options) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return !app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options).has_value();
}

TEST(JobFiles, EachShardAndTheMergeRunACommandTheProgramTakes) {
    struct Case {
        const char* file;
        const char* from;
        const char* until;
        std::vector<std::pair<std::string, std::string>> variables;
        bool merge;
    };
    const std::vector<Case> cases{
        {"balance-kubernetes.yaml",
         "catball balance",
         "resources:",
         {{"$((JOB_COMPLETION_INDEX + 1))/$SHARDS", "10/10"}, {"$JOB_COMPLETION_INDEX", "9"}},
         false},
        {"balance-kubernetes-merge.yaml",
         "catball balance merge",
         "\n",
         {{"/results/part-*", "/r/p0 /r/p1"}},
         true},
        {"balance-slurm.sh",
         "catball balance --hours",
         "\n\n",
         {{"$SLURM_CPUS_PER_TASK", "4"},
          {"$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT", "10/10"},
          {"$SLURM_ARRAY_TASK_ID", "10"},
          {"$results", "/r"}},
         false},
        {"balance-slurm.sh",
         "catball balance merge",
         "--out",
         {{"$results", "/r"}, {"/part-*", "/p1 /r/p2"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.from);
        const auto words = CommandOf(Read(c.file), c.from, c.until, c.variables);
        ASSERT_GT(words.size(), 2u);
        app::Options options;
        EXPECT_TRUE(Parses(words, options));
        EXPECT_TRUE(options.balance.chosen);
        EXPECT_EQ(options.balance.merge, c.merge);
        if (!c.merge) EXPECT_EQ(options.balance.shard, "10/10");
    }
}

// The number of shards is said twice in each file; the two must agree.
TEST(JobFiles, TheShardCountAgreesWithTheSchedulersOwn) {
    const std::string kubernetes = Read("balance-kubernetes.yaml");
    std::smatch completions;
    std::smatch shards;
    ASSERT_TRUE(std::regex_search(kubernetes, completions, std::regex(R"(\n  completions: (\d+))")));
    ASSERT_TRUE(std::regex_search(kubernetes, shards, std::regex(R"(name: SHARDS\s+value: "(\d+)\")")));
    EXPECT_EQ(completions[1], shards[1]);
    EXPECT_NE(Read("balance-slurm.sh").find("#SBATCH --array=1-"), std::string::npos);
}

}  // namespace
