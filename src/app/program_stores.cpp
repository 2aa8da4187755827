/*
 * Opens what a run keeps on disk and chooses its game services. Both functions resolve the data
 * folder from the same options.dataDir, so the key file read for the network services belongs to
 * the folder whose database is opened. They differ on failure: openStores lets a StoreError
 * through to its caller, while openGameServices catches it.
 */
#include "app/program_stores.h"

#include <cstdio>

#include "engine/runtime.h"
#include "platform/cloud_folder.h"
#include "platform/data_folder.h"
#include "platform/file_log.h"
#include "platform/key_file.h"
#include "platform/local_game_services.h"
#include "platform/network_game_services.h"
#include "platform/preference_database.h"
#include "platform/store_error.h"

namespace app {

std::unique_ptr<platform::PreferenceDatabase> openStores(const Options& options) {
    auto folder = platform::resolveDataFolder(options.dataDir);
    auto database = platform::PreferenceDatabase::open(folder);
    // Logging to the folder starts only once the database has opened, so a failed open never gets
    // this far.
    platform::logToDataFolder(folder);
    return database;
}

std::unique_ptr<platform::GameServices> openGameServices(const Options& options, engine::Runtime& runtime) {
    // The lambda holds runtime by reference, so runtime must outlive every call made through post.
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

}  // namespace app
