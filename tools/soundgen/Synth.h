#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A tiny synthesiser for the sound effects: voices are mixed into a float
// buffer, then the whole clip is faded at both ends and brought to the common loudness.
namespace soundgen {

inline constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, SoftSquare, Noise };

struct Voice {
    Wave wave = Wave::Sine;
    double start = 0;     // seconds into the clip
    double length = 0.1;  // seconds
    double fromHz = 440;  // pitch glides from here...
    double toHz = 440;    // ...to here, exponentially
    double gain = 1.0;
    double attack = 0.005;    // seconds
    double decay = 8.0;       // exponential decay per second after the attack
    double vibratoHz = 0;     // pitch wobble
    double vibratoDepth = 0;  // share of the pitch
};

// The root mean square of the loudest 50 ms, which is how loud a short clip sounds.
double LoudestWindowRms(const std::vector<double>& samples);

class Clip {
  public:
    explicit Clip(double seconds);
    void add(const Voice& voice);
    // Fades in and out so neither end clicks, and scales to `rmsDb` dB below full
    // scale, or lower when the peak would pass `peakDb`.
    std::vector<std::int16_t> finish(double rmsDb, double peakDb) const;

  private:
    std::vector<double> samples_;
};

// Mono 16-bit PCM.
std::string WavFile(const std::vector<std::int16_t>& samples, int rate);

}  // namespace soundgen
