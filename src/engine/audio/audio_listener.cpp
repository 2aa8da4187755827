/*
 * Registers with the audio system only while enabled, and gives the object's position and rotation
 * as the listener's pose.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/runtime.h"

namespace engine {

void AudioListener::onEnable() { runtime().audio().addListener(*this); }

void AudioListener::onDisable() { runtime().audio().removeListener(*this); }

ListenerPose AudioListener::pose() const {
    return ListenerPose{transform().position(), transform().rotation()};
}

}  // namespace engine
