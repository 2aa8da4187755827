/*
 * Loads the WAV behind each requested name into the engine's resources under its full SOUND/ path,
 * collecting the paths without a file to return them.
 */
#include "frontend/assets/sound_assets.h"

#include <string>

#include "engine/resources.h"
#include "frontend/assets/wav_clip.h"

namespace assets {

std::vector<std::string> AddSoundClips(const AssetCatalog& catalog, engine::Resources& resources,
                                       const std::vector<std::string_view>& soundNames) {
    std::vector<std::string> missing;
    for (std::string_view name : soundNames) {
        const std::string path = "SOUND/" + std::string(name);
        const auto file = catalog.soundFile(path);
        if (!file) {
            missing.push_back(path);
            continue;
        }
        // The clip itself is named without the prefix, as HIT1 for SOUND/HIT1.
        resources.add<engine::AudioClip>(path, LoadWavClip(*file, std::string(name)));
    }
    return missing;
}

}  // namespace assets
