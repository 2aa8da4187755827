#include "engine/audio/audio_system.h"

namespace engine {

void AudioSystem::endFrame(Scene&) {}

}  // namespace engine
