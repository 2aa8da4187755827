/*
 * Makes clips of two kinds, one known only by its length and one that carries samples, each
 * through a factory that checks its input before the private constructor runs. Both end up with a
 * length in ticks, so code that only follows the time needs no samples.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, Ticks lengthTicks, std::vector<std::int16_t> samples, int sampleRate,
                     int channels)
    : name_(std::move(name)),
      lengthTicks_(lengthTicks),
      samples_(std::move(samples)),
      sampleRate_(sampleRate),
      channels_(channels) {}

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name, double lengthSeconds) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0) {
        throw std::invalid_argument(
            fmt::format("Audio clip '{}' needs a finite length of 0 s or more, not {}", name, lengthSeconds));
    }
    Ticks length = secondsToTicks(lengthSeconds);
    // Calls new directly because std::make_shared can't reach the private constructor. The rate
    // and channel count are 0 here, so they must not be divided by.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), length, {}, 0, 0));
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int sampleRate, int channels) {
    if (sampleRate < 1 || channels < 1) {
        throw std::invalid_argument(
            fmt::format("Audio clip '{}' needs a sample rate and channel count of 1 or "
                        "more, not {} Hz and {} channels",
                        name, sampleRate, channels));
    }
    // The check above rules out 0 channels, for which the remainder is undefined. Five samples in
    // stereo are refused; an empty list passes and gives a length of 0.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument(
            fmt::format("Audio clip '{}' has {} samples, which is not a whole number of "
                        "{}-channel frames",
                        name, samples.size(), channels));
    }
    // Whole ticks per frame would drift at 44.1 kHz; the length is rounded once, from the exact ratio.
    const double frames = static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
    // For example, 88200 stereo samples are 44100 frames, which at 44100 Hz last 1 s.
    Ticks length = secondsToTicks(frames / sampleRate);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), length, std::move(samples), sampleRate, channels));
}

}  // namespace engine
