/*
 * Turns the program's arguments into Options, or into an exit code when the program should stop at
 * once. Validators judge the text of one option by itself; rules between options are checked after
 * parsing, since only then is it known which were given. Errors raised inside the try block are
 * CLI11 parse errors and are reported by its exit(), while the checks outside it print to stderr
 * themselves and return the same validation code. The callbacks of the subcommands set up here
 * only record the chosen command and do no work.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "app/command_line_numbers.h"
#include "app/profile_options.h"

namespace app {

namespace {

// A CLI11 validator returns an empty string to accept the text and a message to refuse it.
CLI::Validator secondsOfGameTime() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Decides the form first, because strtod alone would also accept inf, hexadecimal
            // numbers or digits followed by other text.
            if (!IsPlainDecimal(text)) return "must be a number of seconds such as 600 or 2.5";
            double seconds = std::strtod(text.c_str(), nullptr);
            if (seconds <= 0) return "must be more than 0";
            // The message spells out the limit, so it must change together with
            // kLongestRunSeconds.
            if (seconds > kLongestRunSeconds) return "must be at most a year (31536000)";
            return {};
        },
        "SECONDS");
}

// From "folder" come the refusal "must name a folder" and the help label FOLDER. The lambda keeps
// its own copy of the refusal, as the validator is used after this function has returned.
CLI::Validator notEmpty(const char* what) {
    const std::string refusal = std::string("must name a ") + what;
    std::string label(what);
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return CLI::Validator(
        [refusal](std::string& text) -> std::string { return text.empty() ? refusal : std::string(); },
        label);
}

// `balance` plays its own seeds in fresh folders and `rules show` plays
// nothing: an option for one game given with them would be silently ignored.
void RefusePlayOptionsWithBalance(CLI::App& cli, const Options& options) {
    const bool balance = options.balance.chosen;
    if (!balance && options.command != Command::RulesShow) {
        return;
    }
    // count() below throws for a name the parser does not know, so each name collected here must
    // be an option of `cli`.
    std::vector<std::string> refused(GameOptionNames().begin(), GameOptionNames().end());
    refused.insert(refused.end(), {"--data-dir", "--cloud-dir", "--log-commits"});
    for (const std::string& name : refused) {
        // rules show prints the values of the file given with --rules, so the option is let
        // through there.
        if (name == "--rules" && !balance) continue;
        if (cli.count(name) > 0) {
            // A ValidationError is a ParseError, so parseCommandLine catches it and reports it
            // like CLI11's own errors.
            throw CLI::ValidationError(
                name, balance ? "is for one game; balance plays its own seeds in fresh folders"
                              : "plays a game, and rules show plays none");
        }
    }
}

CLI::Validator servicesUrl() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const bool web = text.starts_with("http://") || text.starts_with("https://");
            return web && text.size() > 8 ? std::string() : "must be an http:// or https:// URL";
        },
        "URL");
}

}  // namespace

// Nothing returned means go on with `options`; a number is the exit code to stop with, and
// `options` may then be partly filled.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options) {
    CLI::App cli{"Catball: a cat hero fights on its own while you merge balls and upgrade."};
    cli.set_version_flag("--version", "catball 0.1.0");
    cli.add_flag("--headless", options.headless,
                 "Run the battle without a window, as fast as the machine allows, and print its progress");
    cli.add_flag(
        "--autoplay", options.autoplay,
        "Let a simple automatic player merge, upgrade, draw and drink potions while the battle runs");
    // capture_default_str shows the field's present value in the help, so the default is kept in
    // Options alone.
    cli.add_option("--seconds", options.seconds, "Game time to simulate when headless, at most a year")
        ->check(secondsOfGameTime())
        ->capture_default_str();
    // The default depends on the mode, so the help text describes it and no single value is
    // captured.
    cli.add_option("--seed", options.seed,
                   "Seed of the random numbers, so a run can be repeated exactly (default: 1 headless and "
                   "for --screenshot; a fresh one at each window launch, written to the log)")
        ->check(WholeNumber(0, std::numeric_limits<std::uint64_t>::max(), "0 to 18446744073709551615"));
    cli.add_option("--fps", options.framesPerSecond, "Frames per second of game time when headless")
        ->check(WholeNumber(kFewestFramesPerSecond, kMostFramesPerSecond, "1 to 1000"))
        ->capture_default_str();
    auto* dataDir =
        cli.add_option("--data-dir", options.dataDir,
                       "Folder of the player's progress and log (default: $CATBALL_DATA_DIR, else "
                       "$XDG_DATA_HOME/catball, else ~/.local/share/catball)")
            ->check(notEmpty("folder"))
            ->expected(1);
    cli.add_option("--lang", options.language, "Language of the texts instead of the device's")
        ->check(CLI::IsMember({"ko", "ja", "en"}));
    cli.add_option(
           "--cloud-dir", options.cloudDir,
           "Folder of the local game-services account and its saved game (default: $CATBALL_CLOUD_DIR, "
           "else $XDG_DATA_HOME/catball-cloud, else ~/.local/share/catball-cloud)")
        ->check(notEmpty("folder"))
        ->expected(1);
    // The environment variable is used only when the option is absent from the command line.
    cli.add_option("--services", options.servicesUrl,
                   "URL of a catball-server to keep the game services on instead of the local account "
                   "(default: $CATBALL_SERVICES_URL)")
        ->envname("CATBALL_SERVICES_URL")
        ->check(servicesUrl())
        ->expected(1);
    cli.add_option("--link-code", options.linkCode,
                   "Sign in to the account of another device with the link code it shows (needs --services)")
        ->expected(1);
    cli.add_flag("--signed-out", options.signedOut,
                 "Decline the automatic sign-in to the game services; a screen button can still sign in");
    cli.add_flag("--no-ads", options.noAds, "Never offer the rewarded video");
    cli.add_flag("--show-fps", options.showFps, "Show the battle's frame rate (a developer's readout)");
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshot,
                       "Play as the window does, offscreen, and write the last frame to this PNG "
                       "file")
            ->check(notEmpty("file"))
            ->expected(1);
    // Needed with --screenshot, checked after parsing: CLI11's own "Needs"
    // note would run into the option's column of the help.
    auto* frames = cli.add_option("--frames", options.frames,
                                  "Frames of 1/60 s to play before --screenshot takes its picture (only "
                                  "with --screenshot)")
                       ->check(WholeNumber(1, kMostScreenshotFrames, "1 to 1000000"))
                       ->capture_default_str();
    cli.add_option("--rules", options.rulesFile,
                   "Play with the numbers of this rules file (JSON or TOML; see `catball rules show`); "
                   "needs a --data-dir of its own")
        ->check(notEmpty("file"))
        ->expected(1);

    AddBalanceCommand(cli, options.balance);

    // Hidden: for the crash test, which kills the game at random moments and
    // checks that the store kept one of these states.
    cli.add_option("--log-commits", options.commitLog, "")->group("");

    // Subcommands see the options above, written before or after them.
    auto* profile = cli.add_subcommand("profile", "Look after the player's stored progress")->fallthrough();
    // `profile` without a further word is an error rather than a command that does nothing.
    profile->require_subcommand(1);
    profile
        ->add_subcommand("repair",
                         "Copy the data folder aside, then reset only the values that are damaged to "
                         "their defaults, so that the game starts again")
        ->fallthrough()
        ->callback([&options] { options.command = Command::ProfileRepair; });
    AddProfileDataCommands(*profile, options);
    auto* rules = cli.add_subcommand("rules", "The numbers the game chose, which a rules file may change")
                      ->fallthrough();
    rules->require_subcommand(1);
    rules
        ->add_subcommand("show",
                         "Print every rule with its value (of --rules FILE when given), unit and range")
        ->fallthrough()
        ->callback([&options] { options.command = Command::RulesShow; });
    // CLI11 would take "--data-dir=" as the option without its value and use
    // the next word instead.
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        if (word.starts_with("--") && word.ends_with("=")) {
            // Prints the name without its "=", at most 40 characters: "--data-dir=" gives
            // "--data-dir: must not be empty".
            std::fprintf(stderr, "%.*s: must not be empty\n",
                         static_cast<int>(std::min<std::size_t>(word.size() - 1, 40)), word.data());
            // Returned before parsing, so `options` is still untouched.
            return static_cast<int>(CLI::ExitCodes::ValidationError);
        }
    }
    try {
        // Fills `options` and runs the callbacks; RefusePlayOptionsWithBalance reads
        // options.command and the option counts, so it must come after this.
        cli.parse(argc, argv);
        RefuseGameOptionsWithProfile(cli, options);
        RefusePlayOptionsWithBalance(cli, options);
        // count() tells a --frames that was given from its default, which must not demand a
        // screenshot.
        if (frames->count() > 0 && screenshot->count() == 0) {
            throw CLI::ValidationError("--frames", "needs --screenshot");
        }
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here too: CLI11 throws them as parse errors, and exit()
        // prints their text and returns 0.
        return cli.exit(error);
    }
    // CLI11 takes an empty value as no value at all.
    if (dataDir->count() > 0 && (!options.dataDir || options.dataDir->empty())) {
        std::fprintf(stderr, "--data-dir: must name a folder\n");
        return static_cast<int>(CLI::ExitCodes::ValidationError);
    }
    // A run shorter than one frame would play nothing at all.
    if (options.seconds * options.framesPerSecond < 1.0) {
        // Checked after parsing because it joins two options: 0.5 s at 1 frame per second is half
        // a frame and refused, while at 2 frames per second it is one frame and passes.
        std::fprintf(stderr, "--seconds: must last at least one frame (1/%d s)\n", options.framesPerSecond);
        return static_cast<int>(CLI::ExitCodes::ValidationError);
    }
    return std::nullopt;
}

}  // namespace app
