/*
 * Turns the command line into one run and its exit code. Balance, rules and profile commands
 * return early; a game goes on to load its rules, open the window module if it needs one, open the
 * stores, pick a seed and build the PlayingGame on top of them. The window gets the first try at
 * running it, and the headless battle takes over when there is no window or no display. Each step
 * can stop the start-up with its own code, so the checks that touch no progress come first.
 */
#include <cstdio>
#include <memory>

#include "app/balance_command.h"
#include "app/command_line.h"
#include "app/headless_run.h"
#include "app/launch_seed.h"
#include "app/play_rules.h"
#include "app/playing_game.h"
#include "app/profile_command.h"
#include "app/program_module.h"
#include "app/program_stores.h"
#include "app/progress_saver.h"
#include "app/resource_folder.h"
#include "app/window_module.h"
#include "engine/log.h"
#include "platform/account_linking.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::parseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    if (options.balance.chosen) {
        return app::RunBalance(options.balance);
    }
    if (options.command == app::Command::RulesShow) {
        return app::ShowRules(options, stdout, stderr);
    }
    if (options.command != app::Command::Play) {
        return app::runProfileCommand(options, stdout, stderr);
    }
    scenes::Rules rules;
    // Settled before the stores open, so a refused rules file or data folder ends the run with the
    // progress untouched.
    if (auto refused = app::LoadPlayRules(options, rules, stderr)) {
        return *refused;
    }
    // Opened before the stores, so a broken installation touches no progress.
    std::optional<app::WindowModule> window;
    // A screenshot needs the window module even when --headless is given too.
    if (options.screenshot || !options.headless) {
        try {
            window = app::WindowModule::open();
        } catch (const app::ModuleError& error) {
            std::fprintf(stderr, "catball: %s; --headless plays without it\n", error.what());
            return 1;
        }
    }

    std::unique_ptr<platform::PreferenceDatabase> stores;
    try {
        stores = app::openStores(options);
    } catch (const platform::StoreError& error) {
        std::fprintf(stderr, "catball: %s\n", error.what());
        return 1;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> commitLog(nullptr, std::fclose);
    if (options.commitLog) {
        // Append mode keeps the digests of earlier runs, so several runs can share one log.
        commitLog.reset(std::fopen(options.commitLog->c_str(), "a"));
        if (!commitLog) {
            std::fprintf(stderr, "catball: %s: cannot open the commit log\n", options.commitLog->c_str());
            return 1;
        }
        stores->sealed().logCommitsTo(commitLog.get());
    }

    const std::uint64_t seed = app::SeedOfLaunch(options, app::SystemSeed);
    // Printed just for a seed the player did not choose: without this line there would be no way
    // to replay that game.
    if (app::TakesFreshSeed(options)) {
        engine::log().info("This game's seed is {}; --seed {} plays it again", seed, seed);
    }
    // Holds references into the stores, so it is declared after them and destroyed before them.
    app::PlayingGame game(options, *stores, seed, rules);
    if (options.linkCode) {
        // Known only now, because building the game decides which services it has; linking stays
        // null when they do not support account linking.
        if (game.online.linking == nullptr) {
            std::fprintf(stderr,
                         "catball: --link-code needs the game services of a server (--services URL)\n");
            return 1;
        }
        // Queued before the scene's own sign-in, which then finds the linked account.
        game.online.linking->redeemLinkCode(*options.linkCode, [](bool linked) {
            std::fprintf(stderr,
                         linked ? "catball: signed in to the linked account\n"
                                : "catball: the link code was not accepted (unknown, used or expired)\n");
        });
    }

    const app::WindowRunSetup setup{app::findResourceFolder(argc > 0 ? argv[0] : nullptr)};
    try {
        if (window) {
            // An exit code means the window run took place, whatever its result. Nothing means no
            // display was found, and control falls through to the headless battle with the same
            // game and seed.
            if (auto exitCode = window->run(game.runtime, stores->secure(), setup, options)) {
                return *exitCode;
            }
            std::fprintf(stderr,
                         "catball: there is no display to open the window on; running the headless battle "
                         "(seed %llu).\n",
                         static_cast<unsigned long long>(seed));
        }
        // The tally is passed only with --autoplay; a null pointer leaves its columns out of the
        // report lines.
        return app::runHeadless(game.runtime, stores->secure(), game.record,
                                options.autoplay ? &game.tally : nullptr, options, stdout);
    } catch (const platform::StoreError& error) {
        // A settings write (the plain table) that the disk refused.
        std::fprintf(stderr, "catball: %s\n", app::describeSaveFailure(error.what()).c_str());
        return 1;
    }
}
