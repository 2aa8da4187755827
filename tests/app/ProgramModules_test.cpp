// The program maps the window's libraries (SDL, its mixer with FluidSynth,
// fonts, PLplot) only when it draws; a headless run stays as lean as before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace {

struct Ran {
    int exitCode = -1;
    // What the dynamic linker said it loaded (LD_DEBUG=libs), the program's streams.
    std::string loaded;
    std::string out;
    std::string err;
};

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Ran RunProgram(const std::filesystem::path& program, const GameTempFolder& folder,
               std::vector<std::string> words) {
    // Balance plays its seeds in folders of its own and refuses one game's folders.
    if (words.empty() || words.front() != "balance") {
        words.insert(words.begin(), {"--data-dir", (folder / "data-dir").string(), "--cloud-dir",
                                     (folder / "cloud-dir").string()});
    }
    words.insert(words.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // No display, whatever the machine running the tests has: a window run falls back to headless.
    std::vector<std::string> settings = {"LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + (folder / "ld").string(),
                                         "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view setting(*entry);
        if (!setting.starts_with("DISPLAY=") && !setting.starts_with("WAYLAND_DISPLAY=")) {
            settings.emplace_back(setting);
        }
    }
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (folder / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, (folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    Ran ran;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return ran;
    int status = 0;
    ::waitpid(pid, &status, 0);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The linker writes one file per process, named after its id.
    ran.loaded = Slurp(folder.path() / ("ld." + std::to_string(pid)));
    ran.out = Slurp(folder / "out");
    ran.err = Slurp(folder / "err");
    return ran;
}

const char* const kWindowLibraries[] = {"catball-window.so", "libSDL2-2.0",     "libSDL2_mixer",
                                        "libfluidsynth",     "libSDL2_ttf",     "libSDL2_image",
                                        "libfontconfig",     "catball-plot.so", "libplplot"};

TEST(ProgramModules, RunsThatDrawNothingMapNoneOfTheWindowsLibraries) {
    const std::vector<std::vector<std::string>> runs = {
        {"--headless", "--autoplay", "--seconds", "1"},
        {"profile", "show"},
    };
    for (const auto& words : runs) {
        GameTempFolder folder;
        // Profile commands look after a folder that is there.
        std::filesystem::create_directory(folder / "data-dir");
        const Ran ran = RunProgram(CATBALL_BINARY, folder, words);
        ASSERT_EQ(ran.exitCode, 0) << words.front() << ": " << ran.err;
        ASSERT_NE(ran.loaded.find("libstdc++"), std::string::npos) << "the linker's trace is there";
        for (const char* library : kWindowLibraries) {
            EXPECT_EQ(ran.loaded.find(library), std::string::npos) << words.front() << " mapped " << library;
        }
    }
}

TEST(ProgramModules, AScreenshotOpensTheWindowModuleBesideTheProgram) {
    GameTempFolder folder;
    const Ran ran =
        RunProgram(CATBALL_BINARY, folder, {"--screenshot", (folder / "shot.png").string(), "--frames", "1"});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_NE(ran.loaded.find("catball-window.so"), std::string::npos);
    EXPECT_NE(ran.loaded.find("libSDL2-2.0"), std::string::npos);
    EXPECT_EQ(ran.loaded.find("libplplot"), std::string::npos) << "the chart is only for the balance report";
    EXPECT_TRUE(std::filesystem::exists(folder / "shot.png"));
}

TEST(ProgramModules, WithNoDisplayTheWindowModuleHandsTheGameBackToTheHeadlessBattle) {
    GameTempFolder folder;
    const Ran ran = RunProgram(CATBALL_BINARY, folder, {"--seconds", "1"});
    ASSERT_EQ(ran.exitCode, 0) << ran.err;
    EXPECT_NE(ran.err.find("there is no display to open the window on"), std::string::npos) << ran.err;
    EXPECT_NE(ran.out.find("end      0:01"), std::string::npos) << ran.out;
}

// The program in a folder of its own. A hard link, not a symbolic one: the
// program looks beside the name it was started by.
std::filesystem::path ProgramAlone(const GameTempFolder& folder) {
    const auto program = folder / "catball";
    std::error_code error;
    std::filesystem::create_hard_link(CATBALL_BINARY, program, error);
    if (error) std::filesystem::copy_file(CATBALL_BINARY, program);
    return program;
}

// A program without its modules says which file it looked for, and before it
// opens the stores or plays: nothing of the player's is touched.
TEST(ProgramModules, AMissingModuleIsNamedBeforeAnythingIsTouched) {
    struct Case {
        std::vector<std::string> words;
        const char* told;
        const char* file;
    };
    GameTempFolder alone;
    const Case cases[] = {
        {{"--screenshot", (alone / "shot.png").string()},
         "the window module was not found at ",
         "catball-window.so"},
        {{}, "the window module was not found at ", "catball-window.so"},
        {{"balance", "--hours", "0.02", "--seeds", "1", "--out", (alone / "report").string()},
         "the chart module was not found at ",
         "catball-plot.so"},
    };
    const auto program = ProgramAlone(alone);
    for (const Case& tried : cases) {
        GameTempFolder folder;
        const Ran ran = RunProgram(program, folder, tried.words);
        EXPECT_EQ(ran.exitCode, 1) << ran.err;
        EXPECT_NE(ran.err.find(tried.told), std::string::npos) << ran.err;
        EXPECT_NE(ran.err.find((alone / tried.file).string()), std::string::npos) << ran.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "data-dir")) << ran.err;
    }
    EXPECT_FALSE(std::filesystem::exists(alone / "report")) << "the balance report was told before it played";
}

TEST(ProgramModules, AModuleThatDoesNotLoadIsNamedWithTheLinkersReason) {
    GameTempFolder alone;
    const auto program = ProgramAlone(alone);
    std::ofstream(alone / "catball-window.so") << "not a shared library";
    GameTempFolder folder;
    const Ran ran = RunProgram(program, folder, {"--screenshot", (alone / "shot.png").string()});
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_NE(
        ran.err.find("the window module at " + (alone / "catball-window.so").string() + " does not load: "),
        std::string::npos)
        << ran.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "data-dir")) << ran.err;
}

}  // namespace
