#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace assets {

// Reads a PCM WAV file of 16-bit samples into a clip with its samples.
// Throws std::runtime_error, naming the file, for anything else or a damaged file.
std::shared_ptr<const engine::AudioClip> LoadWavClip(const std::filesystem::path& file, std::string name);

}  // namespace assets
