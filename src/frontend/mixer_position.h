#pragma once

#include <SDL_stdinc.h>

#include <optional>

#include "engine/audio/audio_backend.h"

namespace frontend {

// Within this many metres a placed sound is heard at its full volume; beyond, its volume falls as
// this distance over its own (the usual inverse-distance rolloff), so the arena's hits, about ten
// metres from the camera, keep a good part of their loudness.
inline constexpr float kFullVolumeDistance = 1.0f;

// Where a source is heard, as a stereo mix can render it.
struct HeardPlace {
    float pan = 0.0f;   // -1 wholly left, 0 the middle, 1 wholly right
    float gain = 1.0f;  // the share of the source's volume its distance leaves

    friend bool operator==(const HeardPlace&, const HeardPlace&) = default;
};

// The spatial blend mixes the flat sound (in the middle, at full volume) with
// the placed one: a blend of 0, or a scene without a listener, is heard flat.
// Only the side matters to a stereo mix, so a sound behind is heard in the middle.
HeardPlace heardPlace(const engine::SoundParams& params, const std::optional<engine::ListenerPose>& listener);

// SDL_mixer's terms for a channel's place: the angle clockwise from straight
// ahead in degrees (0 to 359) and the distance from 0 (at the ear) to 255.
// Both 0 is a channel left as it is.
struct MixerPosition {
    Sint16 angle = 0;
    Uint8 distance = 0;

    friend bool operator==(const MixerPosition&, const MixerPosition&) = default;
};

MixerPosition mixerPosition(HeardPlace place);

}  // namespace frontend
