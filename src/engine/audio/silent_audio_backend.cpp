/*
 * Records sounds instead of playing them: one list keeps each start as it was, the other holds
 * what sounds now, at most one entry per source. beginUpdate has to come before a frame's starts,
 * because it supplies the frame and time stamped on them.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/game_clock.h"

namespace engine {

void SilentAudioBackend::beginUpdate(const GameClock& clock) {
    frame_ = clock.frameCount();
    time_ = clock.time();
}

void SilentAudioBackend::start(SourceId source, std::shared_ptr<const AudioClip> clip,
                               const SoundParams& params, double offsetSeconds) {
    PlayedSound played{source, clip ? clip->name() : std::string(), params, offsetSeconds, frame_, time_};
    plays_.push_back(played);
    // A restart replaces the source's entry; without this the source would be listed twice.
    stop(source);
    sounding_.push_back(std::move(played));
}

void SilentAudioBackend::stop(SourceId source) {
    std::erase_if(sounding_, [&](const PlayedSound& sound) { return sound.source == source; });
}

void SilentAudioBackend::update(SourceId source, const SoundParams& params) {
    auto found = std::find_if(sounding_.begin(), sounding_.end(),
                              [&](const PlayedSound& sound) { return sound.source == source; });
    if (found != sounding_.end()) {
        found->params = params;
    }
}

const PlayedSound* SilentAudioBackend::sounding(SourceId source) const {
    auto found = std::find_if(sounding_.begin(), sounding_.end(),
                              [&](const PlayedSound& sound) { return sound.source == source; });
    // The pointer leads into the vector, so it holds only until the next start or stop.
    return found == sounding_.end() ? nullptr : &*found;
}

}  // namespace engine
