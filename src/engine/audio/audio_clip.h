#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_clock.h"

namespace engine {

// A sound as loaded from the resources. Headless runs and tests may know a
// clip only by its length; the window needs the samples to make it audible.
// Clips are shared, immutable, through Resources as shared_ptr<const AudioClip>.
class AudioClip {
  public:
    // Throws std::invalid_argument for a negative or non-finite length.
    static std::shared_ptr<const AudioClip> silent(std::string name, double lengthSeconds);
    // Interleaved signed 16-bit samples; the length follows from their count.
    // Throws std::invalid_argument for a rate or channel count below 1, or for a
    // sample count that does not fill whole frames.
    static std::shared_ptr<const AudioClip> fromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int sampleRate, int channels);

    const std::string& name() const { return name_; }
    double length() const { return ticksToSeconds(lengthTicks_); }
    Ticks lengthTicks() const { return lengthTicks_; }

    bool hasSamples() const { return !samples_.empty(); }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

  private:
    AudioClip(std::string name, Ticks lengthTicks, std::vector<std::int16_t> samples, int sampleRate,
              int channels);

    std::string name_;
    Ticks lengthTicks_;
    std::vector<std::int16_t> samples_;
    int sampleRate_;
    int channels_;
};

}  // namespace engine
