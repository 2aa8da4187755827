#include "frontend/mixer_position.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math.h"

namespace frontend {

namespace {

// Closer than this the direction is noise: the sound is heard in the middle.
constexpr float kSamePlace = 1e-4f;

}  // namespace

HeardPlace heardPlace(const engine::SoundParams& params,
                      const std::optional<engine::ListenerPose>& listener) {
    const float blend = std::clamp(params.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0.0f || !listener) {
        return {};
    }
    const glm::vec3 offset = params.position - listener->position;
    const float distance = glm::length(offset);
    if (!std::isfinite(distance)) {
        return {};
    }
    const float side =
        distance > kSamePlace ? glm::dot(offset, engine::rightOf(listener->rotation)) / distance : 0.0f;
    const float placedGain = distance > kFullVolumeDistance ? kFullVolumeDistance / distance : 1.0f;
    return {blend * std::clamp(side, -1.0f, 1.0f), 1.0f - blend + blend * placedGain};
}

MixerPosition mixerPosition(HeardPlace place) {
    // SDL_mixer pans a stereo sound by its angle alone: 0 the middle, 90 wholly right, 270 wholly
    // left, the far ear fading in proportion between.
    long angle = std::lround(std::clamp(place.pan, -1.0f, 1.0f) * 90.0f);
    if (angle < 0) {
        angle += 360;
    }
    const long distance = std::lround((1.0f - std::clamp(place.gain, 0.0f, 1.0f)) * 255.0f);
    return {static_cast<Sint16>(angle), static_cast<Uint8>(distance)};
}

}  // namespace frontend
