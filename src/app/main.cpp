#include <cstdio>
#include <memory>

#include "app/balance_command.h"
#include "app/command_line.h"
#include "app/headless_run.h"
#include "app/profile_command.h"
#include "app/program_module.h"
#include "app/progress_saver.h"
#include "app/resource_folder.h"
#include "app/window_module.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoplayTally.h"
#include "battle/BattleRecord.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "online/OnlineSession.h"
#include "platform/cloud_folder.h"
#include "platform/data_folder.h"
#include "platform/file_log.h"
#include "platform/key_file.h"
#include "platform/local_advertising.h"
#include "platform/local_game_services.h"
#include "platform/network_game_services.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"
#include "scenes/scene_catalog.h"

namespace {

std::unique_ptr<platform::PreferenceDatabase> openStores(const app::Options& options) {
    auto folder = platform::resolveDataFolder(options.dataDir);
    auto database = platform::PreferenceDatabase::open(folder);
    platform::logToDataFolder(folder);
    return database;
}

// The game plays on without the online services when their folder cannot be used.
std::unique_ptr<platform::GameServices> openGameServices(const app::Options& options,
                                                         engine::Runtime& runtime) {
    auto post = [&runtime](std::function<void()> call) { runtime.postToNextFrame(std::move(call)); };
    try {
        if (options.servicesUrl) {
            const auto folder = platform::resolveDataFolder(options.dataDir);
            return std::make_unique<platform::NetworkGameServices>(
                platform::NetworkGameServices::Options{.url = *options.servicesUrl,
                                                       .dataFolder = folder,
                                                       .declineAutomaticSignIn = options.signedOut},
                platform::readKeyFile(platform::keyFilePath(folder)), post);
        }
        return std::make_unique<platform::LocalGameServices>(
            platform::resolveCloudFolder(options.cloudDir), post,
            platform::LocalGameServices::Options{.declineAutomaticSignIn = options.signedOut});
    } catch (const platform::StoreError& error) {
        std::fprintf(stderr, "catball: playing without the game services: %s\n", error.what());
        return nullptr;
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::parseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    if (options.balance.chosen) {
        return app::RunBalance(options.balance);
    }
    if (options.command != app::Command::Play) {
        return app::runProfileCommand(options, stdout);
    }
    // Opened before the stores, so a broken installation touches no progress.
    std::optional<app::WindowModule> window;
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
        stores = openStores(options);
    } catch (const platform::StoreError& error) {
        std::fprintf(stderr, "catball: %s\n", error.what());
        return 1;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> commitLog(nullptr, std::fclose);
    if (options.commitLog) {
        commitLog.reset(std::fopen(options.commitLog->c_str(), "a"));
        if (!commitLog) {
            std::fprintf(stderr, "catball: %s: cannot open the commit log\n", options.commitLog->c_str());
            return 1;
        }
        stores->sealed().logCommitsTo(commitLog.get());
    }

    engine::Runtime runtime(options.seed);
    if (options.language) {
        runtime.device().setLanguage(*options.language);
    }
    BattleRecord record;
    AutoplayTally tally;
    auto gameServices = openGameServices(options, runtime);
    OnlineSession online{gameServices.get()};
    online.linking = dynamic_cast<platform::AccountLinking*>(gameServices.get());
    if (options.linkCode) {
        if (online.linking == nullptr) {
            std::fprintf(stderr,
                         "catball: --link-code needs the game services of a server (--services URL)\n");
            return 1;
        }
        // Queued before the scene's own sign-in, which then finds the linked account.
        online.linking->redeemLinkCode(*options.linkCode, [](bool linked) {
            std::fprintf(stderr,
                         linked ? "catball: signed in to the linked account\n"
                                : "catball: the link code was not accepted (unknown, used or expired)\n");
        });
    }
    platform::LocalAdvertising::Settings adSettings;
    adSettings.enabled = !options.noAds;
    platform::LocalAdvertising ads(runtime, adSettings);
    scenes::Services services{stores->secure(), stores->engine(), &record};
    services.online = &online;
    if (options.autoplay) {
        services.joinBattle = autoplay::JoinEveryBattle(tally);
    }
    services.ads = &ads;
    scenes::registerScenes(runtime, services);

    const app::WindowRunSetup setup{app::findResourceFolder(argc > 0 ? argv[0] : nullptr)};
    try {
        if (window) {
            if (auto exitCode = window->run(runtime, stores->secure(), setup, options)) {
                return *exitCode;
            }
            std::fprintf(
                stderr, "catball: there is no display to open the window on; running the headless battle.\n");
        }
        return app::runHeadless(runtime, stores->secure(), record, options.autoplay ? &tally : nullptr,
                                options, stdout);
    } catch (const platform::StoreError& error) {
        // A settings write (the plain table) that the disk refused.
        std::fprintf(stderr, "catball: %s\n", app::describeSaveFailure(error.what()).c_str());
        return 1;
    }
}
