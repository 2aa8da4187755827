#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "app/profile_options.h"

namespace app {

namespace {

// Numbers are written as a person writes them: decimal digits, no sign, no
// exponent, no hexadecimal; and short, so that no error quotes a bound of
// hundreds of digits.
constexpr std::size_t kLongestNumber = 24;

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool isPlainDecimal(const std::string& text) {
    if (text.empty() || text.size() > kLongestNumber) return false;
    auto point = text.find('.');
    if (point == std::string::npos) return isDigits(text);
    return isDigits(text.substr(0, point)) && isDigits(text.substr(point + 1));
}

CLI::Validator secondsOfGameTime() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (!isPlainDecimal(text)) return "must be a number of seconds such as 600 or 2.5";
            double seconds = std::strtod(text.c_str(), nullptr);
            if (seconds <= 0) return "must be more than 0";
            if (seconds > kLongestRunSeconds) return "must be at most a year (31536000)";
            return {};
        },
        "SECONDS");
}

CLI::Validator wholeNumber(std::uint64_t lowest, std::uint64_t highest, std::string bounds) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            const std::string refusal = "must be a whole number from " + bounds;
            if (!isDigits(text) || text.size() > 20) return refusal;
            errno = 0;
            unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
            if (errno == ERANGE || value < lowest || value > highest) return refusal;
            return {};
        },
        "NUMBER");
}

CLI::Validator notEmpty() {
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "must name a folder" : std::string(); },
        "FOLDER");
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

std::optional<int> parseCommandLine(int argc, char** argv, Options& options) {
    CLI::App cli{"Catball: a cat hero fights on its own while you merge balls and upgrade."};
    cli.set_version_flag("--version", "catball 0.1.0");
    cli.add_flag("--headless", options.headless,
                 "Run the battle without a window, as fast as the machine allows, and print its progress");
    cli.add_flag(
        "--autoplay", options.autoplay,
        "Let a simple automatic player merge, upgrade, draw and drink potions while the battle runs");
    cli.add_option("--seconds", options.seconds, "Game time to simulate when headless, at most a year")
        ->check(secondsOfGameTime())
        ->capture_default_str();
    cli.add_option("--seed", options.seed, "Seed of the random numbers, so a run can be repeated exactly")
        ->check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max(), "0 to 18446744073709551615"))
        ->capture_default_str();
    cli.add_option("--fps", options.framesPerSecond, "Frames per second of game time when headless")
        ->check(wholeNumber(kFewestFramesPerSecond, kMostFramesPerSecond, "1 to 1000"))
        ->capture_default_str();
    auto* dataDir =
        cli.add_option("--data-dir", options.dataDir,
                       "Folder of the player's progress and log (default: $CATBALL_DATA_DIR, else "
                       "$XDG_DATA_HOME/catball, else ~/.local/share/catball)")
            ->check(notEmpty())
            ->expected(1);
    cli.add_option("--lang", options.language, "Language of the texts instead of the device's")
        ->check(CLI::IsMember({"ko", "ja", "en"}));
    cli.add_option(
           "--cloud-dir", options.cloudDir,
           "Folder of the local game-services account and its saved game (default: $CATBALL_CLOUD_DIR, "
           "else $XDG_DATA_HOME/catball-cloud, else ~/.local/share/catball-cloud)")
        ->check(notEmpty())
        ->expected(1);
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
    auto* screenshot =
        cli.add_option("--screenshot", options.screenshot,
                       "Play as the window does, offscreen, and write the last frame to this PNG "
                       "file")
            ->check(notEmpty())
            ->expected(1);
    cli.add_option("--frames", options.frames,
                   "Frames of 1/60 s to play before --screenshot takes its picture")
        ->check(wholeNumber(1, kMostScreenshotFrames, "1 to 1000000"))
        ->capture_default_str()
        ->needs(screenshot);

    AddBalanceCommand(cli, options.balance);

    // Hidden: for the crash test, which kills the game at random moments and
    // checks that the store kept one of these states.
    cli.add_option("--log-commits", options.commitLog, "")->group("");

    // Subcommands see the options above, written before or after them.
    auto* profile = cli.add_subcommand("profile", "Look after the player's stored progress")->fallthrough();
    profile->require_subcommand(1);
    profile
        ->add_subcommand("repair",
                         "Copy the data folder aside, then reset only the values that are damaged to "
                         "their defaults, so that the game starts again")
        ->fallthrough()
        ->callback([&options] { options.command = Command::ProfileRepair; });
    AddProfileDataCommands(*profile, options);
    // CLI11 would take "--data-dir=" as the option without its value and use
    // the next word instead.
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        if (word.starts_with("--") && word.ends_with("=")) {
            std::fprintf(stderr, "%.*s: must not be empty\n",
                         static_cast<int>(std::min<std::size_t>(word.size() - 1, 40)), word.data());
            return static_cast<int>(CLI::ExitCodes::ValidationError);
        }
    }
    try {
        cli.parse(argc, argv);
        RefuseGameOptionsWithProfile(cli, options);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    // CLI11 takes an empty value as no value at all.
    if (dataDir->count() > 0 && (!options.dataDir || options.dataDir->empty())) {
        std::fprintf(stderr, "--data-dir: must name a folder\n");
        return static_cast<int>(CLI::ExitCodes::ValidationError);
    }
    // A run shorter than one frame would play nothing at all.
    if (options.seconds * options.framesPerSecond < 1.0) {
        std::fprintf(stderr, "--seconds: must last at least one frame (1/%d s)\n", options.framesPerSecond);
        return static_cast<int>(CLI::ExitCodes::ValidationError);
    }
    return std::nullopt;
}

}  // namespace app
