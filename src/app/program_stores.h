#pragma once

#include <memory>

#include "app/command_line.h"

namespace engine {
class Runtime;
}
namespace platform {
class PreferenceDatabase;
class GameServices;
}  // namespace platform

namespace app {

// The data folder's stores, opened and locked, with the game's log in the folder. Throws StoreError.
std::unique_ptr<platform::PreferenceDatabase> openStores(const Options& options);

// The game services: a catball-server's with --services, else the local account. The game plays
// on without them (said on stderr, null) when their folder cannot be used.
std::unique_ptr<platform::GameServices> openGameServices(const Options& options, engine::Runtime& runtime);

}  // namespace app
