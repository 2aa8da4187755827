#pragma once

#include <string_view>
#include <vector>

#include "frontend/assets/asset_catalog.h"

namespace engine {
class Resources;
}

namespace assets {

// Puts the audible clip of every named sound in place of the silent stand-in
// the scenes registered, so the window plays what a headless run only counts.
// Gives the paths it found no file for (none in a complete install); a damaged file throws.
std::vector<std::string> AddSoundClips(const AssetCatalog& catalog, engine::Resources& resources,
                                       const std::vector<std::string_view>& soundNames);

}  // namespace assets
