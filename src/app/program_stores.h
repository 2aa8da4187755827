#pragma once

#include <memory>

#include "app/command_line.h"

namespace engine {
class Runtime;
}
namespace platform {
class PreferenceDatabase;
class LocalGameServices;
}  // namespace platform

namespace app {

// The data folder's stores, opened and locked, with the game's log in the folder. Throws StoreError.
std::unique_ptr<platform::PreferenceDatabase> openStores(const Options& options);

// The local game services; the game plays on without them (said on stderr, null) when their
// folder cannot be used.
std::unique_ptr<platform::LocalGameServices> openGameServices(const Options& options,
                                                              engine::Runtime& runtime);

}  // namespace app
